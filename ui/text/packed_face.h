// A face as the program carries it: its glyphs' measures in a table and their bitmaps one bit a pixel, written by
// bake_faces as constant data. Written as code that built each glyph, the boxes' face alone was 130 KB of the
// desktop program's instructions and a byte for every pixel; as data it is an eighth of that, and nothing runs
// until a face is unpacked to draw with.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "text_face.h"

// One glyph's measures (see Glyph); its bitmap is the next width × height bits of the face's ink.
struct PackedGlyph {
    char32_t point;
    std::int32_t advance;
    std::int16_t boxLeft, boxTop, boxWidth, boxRows;
    std::int16_t width, height;
    std::int16_t imageLeft, imageTop;
};

struct PackedFace {
    int ascent;
    int height;
    std::span<const PackedGlyph> glyphs;  // in the order of their points
    std::span<const std::uint8_t> ink;    // every glyph's rows from the top, one after another, first pixel high bit
};

TextFace unpackedFace(const PackedFace& packed);

// What the baking writes: the glyphs' measures, and their ink as unpackedFace reads it.
std::vector<PackedGlyph> packedGlyphs(const TextFace& face);
std::vector<std::uint8_t> packedInk(const TextFace& face);
