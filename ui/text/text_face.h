// A font face at one size, held as the glyphs of the few characters a window shows, rendering a line of them
// without smoothing, pixel for pixel as SDL2_ttf 2.20 did.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "text_mask.h"

// A regular face asked for in bold is emboldened the way SDL2_ttf's TTF_STYLE_BOLD does it.
enum class Weight { Regular, Emboldened };

// Everything the layout and the drawing take of one character, read from the font once.
struct Glyph {
    long advance = 0;                                        // 26.6 fixed point, hinted
    int boxLeft = 0, boxTop = 0, boxWidth = 0, boxRows = 0;  // the box SDL2_ttf sized the line by
    TextMask image;                                          // the mono bitmap, emboldened if asked
    int imageLeft = 0, imageTop = 0;                         // where it sits against the pen and the baseline
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

class TextFace {
public:
    // ascent: pixels above the baseline; height: from the top of the ascent to the bottom of the descent.
    TextFace(int ascent, int height, std::map<char32_t, Glyph> glyphs)
        : ascent_(ascent), height_(height), glyphs_(std::move(glyphs)) {}

    // One line of UTF-8 text, as tall as the face: glyphs on their hinted advances, the top row the face's ascent
    // above the baseline. A character the face has no glyph for is left out; an empty text gives an empty mask.
    TextMask render(std::string_view utf8) const;

    int ascent() const { return ascent_; }
    int height() const { return height_; }
    const std::map<char32_t, Glyph>& glyphs() const { return glyphs_; }
    friend bool operator==(const TextFace&, const TextFace&) = default;

private:
    int ascent_;
    int height_;
    std::map<char32_t, Glyph> glyphs_;
};
