// Laying a line out from its glyphs and drawing their bitmaps, as SDL2_ttf 2.20's Solid mode placed them.
#include "text_face.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"

namespace {

// 26.6 fixed point to whole pixels, rounding down.
int floorPixels(long value) { return static_cast<int>((value & -64) / 64); }

}  // namespace

TextMask TextFace::render(std::string_view utf8) const {
    // Lay the line out. The pen moves by each glyph's hinted advance (what HarfBuzz read from FreeType for
    // SDL2_ttf: these fonts have no kerning and no positioning tables); emboldening widens the box, not the advance.
    struct Placed {
        const Glyph* glyph;
        long penX;
    };
    std::vector<Placed> line;
    long pen = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = height_;
    for (char32_t point : decodeUtf8(utf8)) {
        const auto known = glyphs_.find(point);
        if (known == glyphs_.end()) continue;
        const Glyph& glyph = known->second;
        const int x = floorPixels(pen) + glyph.boxLeft, y = ascent_ - glyph.boxTop;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + glyph.boxWidth);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + glyph.boxRows);
        line.push_back({&glyph, pen});
        pen += glyph.advance;
    }
    maxX = std::max(maxX, floorPixels(pen));
    if (maxX == minX) return {};

    // Draw each glyph's mono bitmap where its pen put it, shifted right or down if some glyph reaches past the
    // line's left or top edge; whatever still falls outside is clipped.
    TextMask mask(maxX - minX, maxY - minY);
    for (const Placed& placed : line) {
        const TextMask& image = placed.glyph->image;
        const int left = -minX + floorPixels(placed.penX) + placed.glyph->imageLeft;
        const int top = -minY + ascent_ - placed.glyph->imageTop;
        for (int y = std::max(0, -top); y < image.height && top + y < mask.height; ++y)
            for (int x = std::max(0, -left); x < image.width && left + x < mask.width; ++x)
                if (image.at(x, y)) mask.mark(left + x, top + y);
    }
    return mask;
}
