// FreeType does the real work: hinting with the font's own instructions and monochrome rasterising. This file only
// repeats SDL2_ttf 2.20's choices around it (load flags, the size at a given resolution, the line box, the glyph
// positions its HarfBuzz layout gave these fonts, and its emboldening), so the pixels stay what players saw.
#include "text_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <vector>

#include "utf8.h"

namespace {

// SDL2_ttf's default hinting: the font's bytecode, for the normal (not the light or mono) target.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
constexpr FT_UInt kDotsPerInch = 96;

// 26.6 fixed point to whole pixels, rounding down and up.
int floorPixels(FT_Pos value) { return static_cast<int>((value & -64) / 64); }
int ceilPixels(FT_Pos value) { return floorPixels(value + 63); }

// One process-wide FreeType instance, alive as long as some face uses it.
std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = library;
    return library;
}

// The mono bitmap of the glyph now in the slot, widened by `overhang` columns and smeared right over them once per
// column: SDL2_ttf's bold for a face that has no bold cut of its own.
TextMask monoImage(const FT_GlyphSlot slot, int overhang) {
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
    TextMask image(width == 0 ? 0 : width + overhang, width == 0 ? 0 : rows);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            const bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x / 8] >> (7 - x % 8)) & 1 : row[x] != 0;
            if (ink) image.mark(x, y);
        }
        for (int pass = 0; pass < overhang; ++pass)
            for (int x = image.width - 1; x > 0; --x)
                if (image.at(x - 1, y)) image.mark(x, y);
    }
    return image;
}

}  // namespace

void TextFace::FaceCloser::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

TextFace::TextFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, Weight weight)
    : library_(std::move(library)), face_(face) {
    const FT_Fixed scale = face->size->metrics.y_scale;
    ascent_ = ceilPixels(FT_MulFix(face->ascender, scale));
    height_ = ceilPixels(FT_MulFix(face->ascender - face->descender, scale));
    if (weight == Weight::Emboldened) overhang_ = face->size->metrics.y_ppem / 10;
}

std::optional<TextFace> TextFace::sized(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, int points,
                                        Weight weight) {
    if (!FT_IS_SCALABLE(face) || !face->charmap ||
        FT_Set_Char_Size(face, 0, points * 64, kDotsPerInch, kDotsPerInch) != 0) {
        FT_Done_Face(face);
        return std::nullopt;
    }
    return TextFace(std::move(library), face, weight);
}

std::optional<TextFace> TextFace::open(const std::string& path, int points, Weight weight) {
    auto library = sharedLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) return std::nullopt;
    return sized(std::move(library), face, points, weight);
}

std::optional<TextFace> TextFace::open(std::span<const std::uint8_t> bytes, int points, Weight weight) {
    auto library = sharedLibrary();
    FT_Face face = nullptr;
    if (!library ||
        FT_New_Memory_Face(library.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        return std::nullopt;
    return sized(std::move(library), face, points, weight);
}

// The box SDL2_ttf sized the line by comes from the glyph as loaded (FreeType's estimate for smooth rendering) and
// can differ by a pixel from the mono bitmap actually drawn, so both are kept.
const std::optional<TextFace::Glyph>& TextFace::glyph(char32_t point) const {
    auto [at, added] = glyphs_.try_emplace(point);
    if (!added || !face_) return at->second;
    FT_Face face = face_.get();
    const FT_UInt index = FT_Get_Char_Index(face, point);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, index, kLoadFlags, &advance) != 0 || FT_Load_Glyph(face, index, kLoadFlags) != 0)
        return at->second;
    Glyph loaded;
    loaded.advance = (advance + (1 << 9)) >> 10;  // 16.16 to 26.6, rounded
    loaded.boxLeft = face->glyph->bitmap_left;
    loaded.boxTop = face->glyph->bitmap_top;
    loaded.boxWidth = static_cast<int>(face->glyph->bitmap.width) + overhang_;
    loaded.boxRows = static_cast<int>(face->glyph->bitmap.rows);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return at->second;
    loaded.image = monoImage(face->glyph, overhang_);
    loaded.imageLeft = face->glyph->bitmap_left;
    loaded.imageTop = face->glyph->bitmap_top;
    at->second = std::move(loaded);
    return at->second;
}

void TextFace::keepOnly(std::string_view utf8) {
    for (char32_t point : decodeUtf8(utf8)) glyph(point);
    face_.reset();
    library_.reset();
}

TextMask TextFace::render(std::string_view utf8) const {
    // Lay the line out. The pen moves by each glyph's hinted advance (what HarfBuzz read from FreeType for
    // SDL2_ttf: these fonts have no kerning and no positioning tables); emboldening widens the box, not the advance.
    struct Placed {
        const Glyph* glyph;
        FT_Pos penX;
    };
    std::vector<Placed> line;
    FT_Pos pen = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = height_;
    for (char32_t point : decodeUtf8(utf8)) {
        const auto& known = glyph(point);
        if (!known) continue;
        const int x = floorPixels(pen) + known->boxLeft, y = ascent_ - known->boxTop;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + known->boxWidth);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + known->boxRows);
        line.push_back({&*known, pen});
        pen += known->advance;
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
