// The operations through which the rules draw, change the window's controls, wait and read the clock.
#pragma once

#include <cstdint>

#include "layout.h"

// The two drawing surfaces. Form1 is the window's client area, Picture2 the drawable inside of the reel display.
enum class Surface { Form1, Picture2 };

// Everything the rules show is a plain copy from the sprite sheet or a property of a control. A platform carries
// these out (the SDL window); the headless one lets the tests play whole turns frame by frame.
class Presentation {
public:
    virtual ~Presentation() = default;

    // Copies the w x h rectangle of the sprite sheet at (sx, sy) to (x, y) on the surface;
    // destination pixels outside the surface are not drawn.
    virtual void DrawSprite(Surface surface, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h,
                            std::int16_t sx, std::int16_t sy) = 0;

    // The 32 x 64 window of a reel showing strip rows p to p + 63.
    virtual void DrawReel(std::int16_t reel, std::int16_t p);
    // The single symbol on the pay line at position p, with the highlight of a mark, its top edge at row y.
    virtual void DrawCell(std::int16_t reel, std::int16_t y, std::int16_t p, std::int16_t mark);
    // One of the six lamps: group 0 counts found symbols, group 1 symbols in place; kind 0 off, 1 yellow, 2 red.
    virtual void DrawLamp(std::int16_t group, std::int16_t slot, std::int16_t lamp);

    virtual void ShowCounters(std::int16_t record, std::int16_t score) = 0;
    virtual void SetButtonColour(std::int16_t i, ButtonColour colour) = 0;
    virtual void EnableStart(bool on) = 0;
    virtual void HideReels() = 0;
    // Unloads the window as the player's close would: runs Form_Unload, which ends the program.
    virtual void CloseWindow() = 0;
    // Handles every pending window event, running the game's handlers for them, then returns.
    virtual void PumpEvents() = 0;
    // How a wait sleeps: until a window event is pending or ms milliseconds have passed, whichever comes first;
    // handles nothing. It lets a wait give the processor away instead of polling.
    virtual void AwaitEvents(std::uint32_t ms) = 0;
    // Milliseconds from an arbitrary origin; wraps after 2^32 - 1.
    virtual std::uint32_t TickCount() = 0;
};
