// The operations through which the rules draw, change the window's controls and read the clock.
#pragma once

#include <cstdint>

#include "../assets/picture.h"

// The two drawing surfaces. Form1 is the window's client area, Picture2 the drawable inside of the reel display.
enum class Surface { Form1, Picture2 };

inline constexpr int kForm1Width = 152, kForm1Height = 166;
inline constexpr int kPicture2Width = 111, kPicture2Height = 63;
inline constexpr int kPicture2Left = 17, kPicture2Top = 41;  // its top-left pixel, in Form1
inline constexpr Colour kPicture2Ground{64, 64, 64};

// The back colours of the stop/hold buttons.
inline constexpr Colour DARK_RED{128, 0, 0};
inline constexpr Colour GREEN{0, 224, 0};
inline constexpr Colour RED{255, 0, 0};

// The window's four events, delivered to the game.
class FormEvents {
public:
    virtual void Form_Load() = 0;
    virtual void Form_Unload() = 0;  // never returns: it ends the program
    virtual void Command1_Click() = 0;
    virtual void Label1_Click(std::int16_t Index) = 0;

protected:
    ~FormEvents() = default;
};

// The plain copy both implementations carry DrawSprite out with, onto their retained image of the surface:
// a rectangle reaching outside the sheet is a fault in the caller (std::out_of_range); destination pixels outside
// the target are dropped.
void copySprite(const Picture& sheet, Picture& target, int x, int y, int w, int h, int sx, int sy);

// Everything the rules show is a plain copy from the sprite sheet or a property of a control.
// Exactly two implementations: the SDL window and the headless one the tests play on.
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
    virtual void SetButtonColour(std::int16_t i, Colour colour) = 0;
    virtual void EnableStart(bool on) = 0;
    virtual void HideReels() = 0;
    // Unloads the window as the player's close would: runs Form_Unload, which ends the program.
    virtual void CloseWindow() = 0;
    // Handles every pending window event, running the game's handlers for them, then returns.
    virtual void PumpEvents() = 0;
    // Sleeps until a window event is pending or ms milliseconds have passed, whichever comes first; handles nothing.
    // It lets a wait give the processor away instead of polling.
    virtual void AwaitEvents(std::uint32_t ms) = 0;
    // Milliseconds from an arbitrary origin; wraps after 2^32 - 1.
    virtual std::uint32_t TickCount() = 0;
};
