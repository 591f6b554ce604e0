// Where everything sits in Form1 and in the sprite sheet, and the colours of the controls: the window's geometry, stated once.
#pragma once

#include <array>

#include "assets/picture.h"
#include "numbers.h"

// A rectangle in whole pixels: its top-left corner, its width and its height.
struct Box {
    int x, y, w, h;
    constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    constexpr Box inset(int by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    friend bool operator==(const Box&, const Box&) = default;
};

namespace layout {

// Form1, the window's client area, in its own pixels.
inline constexpr int kFormWidth = 152, kFormHeight = 166;

// The controls, in Form1's pixels.
inline constexpr Box kStartButton{128, 8, 17, 17};    // Command1
inline constexpr Box kRecordCounter{8, 16, 49, 17};   // Label2
inline constexpr Box kScoreCounter{72, 16, 49, 17};   // Label3
inline constexpr Box kReelDisplay{16, 40, 113, 65};   // Picture2 with its one-pixel black border
inline constexpr Box kPicture2 = kReelDisplay.inset(1);  // Picture2's drawable inside: 111 x 63 at (17, 41)
inline constexpr std::array<Box, 3> kStopButtons{{{16, 112, 31, 17}, {56, 112, 31, 17}, {96, 112, 31, 17}}};  // Label1

// The lamps on Form1: group 0 counts the answer's symbols found anywhere, group 1 those in their own column.
inline constexpr int kLampSize = 16;
inline constexpr int kLampTop = 140;
inline constexpr Box lampBox(int group, int slot) { return {16 + 64 * group + 18 * slot, kLampTop, kLampSize, kLampSize}; }

// The reel windows on Picture2: each a 32-pixel column of the strip, 64 rows tall (the last row falls below Picture2).
inline constexpr int kReelWidth = 32, kReelHeight = 64;
inline constexpr int reelLeft(int reel) { return 36 * reel + 3; }

// The sprite sheet: ten 32-pixel symbols make a 320-row strip, whose first 64 rows repeat below it so that one copy
// holds any reel window; under them the row of lamps. Each mark's highlight has a column of its own.
inline constexpr int kSheetWidth = 96, kSheetHeight = 400;
inline constexpr int kSymbolSize = 32;
inline constexpr i16 kStripLength = 320;
inline constexpr int kLampRow = 384;

// The colours the window paints its controls in.
inline constexpr Colour kPicture2Ground{64, 64, 64};  // the reel display before anything is drawn on it
inline constexpr Colour kStartFace{255, 255, 128};    // the start button's pale yellow face

}  // namespace layout

// The back colours of the stop/hold buttons.
enum class ButtonColour : std::uint8_t { DarkRed, Green, Red };

constexpr Colour rgbOf(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::Green: return {0, 224, 0};
        case ButtonColour::Red: return {255, 0, 0};
        case ButtonColour::DarkRed: break;
    }
    return {128, 0, 0};
}
