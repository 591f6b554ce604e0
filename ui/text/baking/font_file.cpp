// FreeType does the real work: hinting with the font's own instructions and monochrome rasterising. This file only
// repeats SDL2_ttf 2.20's choices around it (load flags, the size at a given resolution, the line box, and its
// emboldening), so the pixels stay what players saw.
#include "font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <memory>

#include "text/utf8.h"

namespace {

// SDL2_ttf's default hinting: the font's bytecode, for the normal (not the light or mono) target.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
constexpr FT_UInt kDotsPerInch = 96;

// 26.6 fixed point to whole pixels, rounding up.
int ceilPixels(FT_Pos value) { return static_cast<int>(((value + 63) & -64) / 64); }

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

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

// One character's glyph. The box SDL2_ttf sized the line by comes from the glyph as loaded (FreeType's estimate for
// smooth rendering) and can differ by a pixel from the mono bitmap actually drawn, so both are kept.
std::optional<Glyph> readGlyph(FT_Face face, char32_t point, int overhang) {
    const FT_UInt index = FT_Get_Char_Index(face, point);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, index, kLoadFlags, &advance) != 0 || FT_Load_Glyph(face, index, kLoadFlags) != 0)
        return std::nullopt;
    Glyph glyph;
    glyph.advance = (advance + (1 << 9)) >> 10;  // 16.16 to 26.6, rounded
    glyph.boxLeft = face->glyph->bitmap_left;
    glyph.boxTop = face->glyph->bitmap_top;
    glyph.boxWidth = static_cast<int>(face->glyph->bitmap.width) + overhang;
    glyph.boxRows = static_cast<int>(face->glyph->bitmap.rows);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return std::nullopt;
    glyph.image = monoImage(face->glyph, overhang);
    glyph.imageLeft = face->glyph->bitmap_left;
    glyph.imageTop = face->glyph->bitmap_top;
    return glyph;
}

}  // namespace

std::optional<TextFace> readTextFace(const std::string& path, int points, Weight weight, std::string_view characters) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) return std::nullopt;
    const std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(rawLibrary);  // closed last, after the face
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) return std::nullopt;
    const std::unique_ptr<FT_FaceRec_, FaceCloser> face(rawFace);
    if (!FT_IS_SCALABLE(rawFace) || !rawFace->charmap ||
        FT_Set_Char_Size(rawFace, 0, points * 64, kDotsPerInch, kDotsPerInch) != 0)
        return std::nullopt;

    const FT_Fixed scale = rawFace->size->metrics.y_scale;
    const int overhang = weight == Weight::Emboldened ? rawFace->size->metrics.y_ppem / 10 : 0;
    std::map<char32_t, Glyph> glyphs;
    for (char32_t point : decodeUtf8(characters))
        if (auto glyph = readGlyph(rawFace, point, overhang)) glyphs.emplace(point, std::move(*glyph));
    return TextFace(ceilPixels(FT_MulFix(rawFace->ascender, scale)),
                    ceilPixels(FT_MulFix(rawFace->ascender - rawFace->descender, scale)), std::move(glyphs));
}
