// Telling the player on a desktop, as Linux and Windows both fill ui/tell.h: a line on stderr, and SDL's box.
#pragma once

#include <string>
#include <string_view>

#include "ui/tell.h"

// Writes "program: sentence" on stderr at once; for LineAndBox, also shows the sentence in a box (boxText).
void tellOnStderrAndInBox(std::string_view program, const std::string& sentence, Telling how);

// The sentence as the box shows it: written as one, with a capital and a full stop, in lines of at most
// kBoxColumns characters, broken between words or inside a path after a folder's separator, never inside a byte
// written as \xNN. SDL's box on X11 shows each line as it is, however wide: a save's whole path would run off the
// screen.
inline constexpr std::size_t kBoxColumns = 64;
std::string boxText(std::string_view sentence);
