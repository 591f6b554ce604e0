// Telling the player on a desktop, as Linux and Windows both fill ui/tell.h: a line on stderr, and the desktop's box.
#pragma once

#include <string>
#include <string_view>

#include "ui/tell.h"

// Writes "program: sentence" on stderr at once; for LineAndBox, also shows the sentence (boxText) with showBox, which
// returns once the player has dismissed it.
void tellOnStderrAndInBox(std::string_view program, const std::string& sentence, Telling how,
                          void (*showBox)(const std::string& text));

// The sentence as the box shows it: written as one, with a capital and a full stop, in lines of at most
// kBoxColumns characters, broken between words or inside a path after a folder's separator, never inside a byte
// written as \xNN: a sentence that names a save's whole path would otherwise make a box as wide as the screen.
inline constexpr std::size_t kBoxColumns = 64;
std::string boxText(std::string_view sentence);
