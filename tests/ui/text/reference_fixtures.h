// Reads the committed reference renderings: blocks of a header line and rows of '#' (ink) and '.' (none).
#pragma once

#include <string>
#include <vector>

#include "ui/text/text_mask.h"

// One rendering. The header says what was drawn: its kind ("text" for the bare rendering, "label" for a counter
// as its 49x17 box showed it, "button" for the start button's inside), the quoted text, the look, the face and the
// size in pixels.
struct ReferenceRendering {
    std::string header;
    std::string kind;
    std::string text;
    TextMask pixels;

    bool mentions(const std::string& word) const { return header.find(word) != std::string::npos; }
};

// Every block of a fixture file; lines starting with '#' before the first block are comments. Throws
// std::runtime_error on a file that is missing or does not parse, so a broken fixture cannot pass as empty.
std::vector<ReferenceRendering> readReferenceFile(const std::string& path);
