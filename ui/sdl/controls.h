// Form1's controls: where each sits, what each shows, and which of them a click lands on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "assets/picture.h"
#include "game/layout.h"
#include "game/numbers.h"
#include "ui/input/form_input.h"

// The clickable control under a client pixel, if any.
std::optional<ClickTarget> clickTargetAt(int x, int y);

// Everything a frame is composed from.
struct FormState {
    Picture form1;     // the retained image of the client area
    Picture picture2;  // the retained image of the reel display's inside
    std::array<ButtonColour, 3> buttons{ButtonColour::DarkRed, ButtonColour::DarkRed, ButtonColour::DarkRed};
    bool startEnabled = true;
    bool startSunken = false;  // held down by the mouse or the space bar
    bool reelsVisible = true;
    std::string record, score;  // the counters' texts

    FormState();  // as a newly created window shows it
};
