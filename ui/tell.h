// One way to tell the player what went wrong, a seam each platform fills: where a sentence is written, and how a box
// is shown.
#pragma once

#include <string>

enum class Telling {
    Line,        // written where the platform keeps such words (the terminal's stderr on Linux)
    LineAndBox,  // also in a box the player has to dismiss: the player is there and must not miss it
};

// The sentence, without a program name in front (the platform adds what its players expect).
void tell(const std::string& sentence, Telling how = Telling::Line);
