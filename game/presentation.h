// The operations through which the rules draw, wait and read the clock, and through which the window's hearer
// (window_controls.h) changes its controls.
#pragma once


#include "highlights.h"
#include "layout.h"
#include "numbers.h"

// The two drawing surfaces. Form1 is the window's client area, Picture2 the drawable inside of the reel display.
enum class Surface { Form1, Picture2 };

// Everything the rules show is a plain copy from the sprite sheet or a property of a control. A platform carries
// these out (the SDL window); the headless one lets the tests play whole turns frame by frame.
class Presentation {
public:
    virtual ~Presentation() = default;

    // Copies the w x h rectangle of the sprite sheet at (sx, sy) to (x, y) on the surface;
    // destination pixels outside the surface are not drawn.
    virtual void DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) = 0;

    // The 32 x 64 window of a reel showing strip rows p to p + 63.
    virtual void DrawReel(i16 reel, i16 p);
    // The single symbol on the pay line at position p, with the highlight of a mark, its top edge at row y.
    virtual void DrawCell(i16 reel, i16 y, i16 p, Mark mark);
    // One of the six lamps: group 0 counts found symbols, group 1 symbols in place.
    virtual void DrawLamp(i16 group, i16 slot, Lamp lamp);

    // The controls, as WindowControls hears the rules change them.
    virtual void ShowCounters(i16 record, i16 score) = 0;
    virtual void SetButtonColour(i16 i, ButtonColour colour) = 0;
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
