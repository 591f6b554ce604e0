// Packing a face's bitmaps a bit a pixel and unpacking them, in the one order both sides keep.
#include "packed_face.h"

#include <cstddef>

TextFace unpackedFace(const PackedFace& packed) {
    std::map<char32_t, Glyph> glyphs;
    std::size_t bit = 0;
    for (const PackedGlyph& g : packed.glyphs) {
        TextMask image(g.width, g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x, ++bit)
                if (packed.ink[bit / 8] & (0x80 >> bit % 8)) image.mark(x, y);
        glyphs.emplace_hint(glyphs.end(), g.point,
                            Glyph{g.advance, g.boxLeft, g.boxTop, g.boxWidth, g.boxRows, std::move(image), g.imageLeft,
                                  g.imageTop});
    }
    return TextFace(packed.ascent, packed.height, std::move(glyphs));
}

std::vector<PackedGlyph> packedGlyphs(const TextFace& face) {
    std::vector<PackedGlyph> packed;
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    for (const auto& [point, g] : face.glyphs())
        packed.push_back(PackedGlyph{point, static_cast<std::int32_t>(g.advance), narrow(g.boxLeft), narrow(g.boxTop),
                                     narrow(g.boxWidth), narrow(g.boxRows), narrow(g.image.width),
                                     narrow(g.image.height), narrow(g.imageLeft), narrow(g.imageTop)});
    return packed;
}

std::vector<std::uint8_t> packedInk(const TextFace& face) {
    std::vector<std::uint8_t> ink;
    std::size_t bit = 0;
    for (const auto& [point, glyph] : face.glyphs())
        for (const std::uint8_t pixel : glyph.image.ink) {
            if (bit % 8 == 0) ink.push_back(0);
            if (pixel) ink.back() |= static_cast<std::uint8_t>(0x80 >> bit % 8);
            ++bit;
        }
    return ink;
}
