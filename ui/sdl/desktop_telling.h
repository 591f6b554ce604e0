// Telling the player on a desktop, as Linux and Windows both fill ui/tell.h: a line on stderr, and SDL's box.
#pragma once

#include <string>
#include <string_view>

#include "ui/tell.h"

// Writes "program: sentence" on stderr at once; for LineAndBox, also shows the sentence in a box, written as one:
// with a capital and a full stop.
void tellOnStderrAndInBox(std::string_view program, const std::string& sentence, Telling how);
