// Form1's controls: where each sits, what each shows, and which of them a click lands on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "assets/picture.h"
#include "presentation.h"

// A control's rectangle in client pixels.
struct Box {
    int x, y, w, h;
    constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

inline constexpr Box kStartBox{128, 8, 17, 17};    // Command1
inline constexpr Box kReelBox{16, 40, 113, 65};    // Picture2, with its border
inline constexpr Box kRecordBox{8, 16, 49, 17};    // Label2
inline constexpr Box kScoreBox{72, 16, 49, 17};    // Label3
inline constexpr std::array<Box, 3> kButtonBoxes{{{16, 112, 31, 17}, {56, 112, 31, 17}, {96, 112, 31, 17}}};  // Label1
inline constexpr Colour kStartFace{255, 255, 128};

// The controls that answer a click: the start button, or stop/hold button 0, 1 or 2.
struct ClickTarget {
    enum class Kind { Start, Button } kind;
    std::int16_t index = 0;
    friend bool operator==(const ClickTarget&, const ClickTarget&) = default;
};

// The clickable control under a client pixel, if any.
std::optional<ClickTarget> clickTargetAt(int x, int y);

// Everything a frame is composed from.
struct FormState {
    Picture form1;     // the retained image of the client area
    Picture picture2;  // the retained image of the reel display's inside
    std::array<Colour, 3> buttons{DARK_RED, DARK_RED, DARK_RED};
    bool startEnabled = true;
    bool startSunken = false;  // held down by the mouse or the space bar
    bool reelsVisible = true;
    std::string record, score;  // the counters' texts

    FormState();  // as a newly created window shows it
};
