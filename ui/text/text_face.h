// A font face at one size that renders a line of text without smoothing, pixel for pixel as SDL2_ttf 2.20 did.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text_mask.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// A regular face asked for in bold is emboldened the way SDL2_ttf's TTF_STYLE_BOLD does it.
enum class Weight { Regular, Emboldened };

class TextFace {
public:
    // Nothing when the file is not a scalable font with a Unicode character map, or the size cannot be set.
    static std::optional<TextFace> open(const std::string& path, int points, Weight weight);
    // The same from a font held in memory (the browser has no font files); the bytes must outlive the face,
    // since FreeType reads the glyphs from them as they are needed.
    static std::optional<TextFace> open(std::span<const std::uint8_t> bytes, int points, Weight weight);

    // One line of UTF-8 text, as tall as the face: glyphs on their hinted advances, the top row the face's ascent
    // above the baseline. An empty text gives an empty mask.
    TextMask render(std::string_view utf8) const;

    // Takes the glyphs of these characters into memory and lets the font go: afterwards the face renders those
    // characters as before and nothing else. A game that only ever shows digits need not keep a font file of
    // thousands of glyphs mapped for its whole life.
    void keepOnly(std::string_view utf8);

    // Everything the layout and the drawing take of one character, read from FreeType once.
    struct Glyph {
        long advance = 0;  // 26.6, hinted
        int boxLeft = 0, boxTop = 0, boxWidth = 0, boxRows = 0;  // the box SDL2_ttf sized the line by
        TextMask image;                                          // the mono bitmap, emboldened if asked
        int imageLeft = 0, imageTop = 0;                         // where it sits against the pen and the baseline
    };

private:
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };
    TextFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, Weight weight);
    static std::optional<TextFace> sized(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, int points,
                                         Weight weight);

    std::shared_ptr<FT_LibraryRec_> library_;  // declared first: the face must close before its library
    std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
    int ascent_ = 0;    // pixels above the baseline
    int height_ = 0;    // pixels from the top of the ascent to the bottom of the descent
    int overhang_ = 0;  // extra columns an emboldened glyph is smeared over, 0 for a regular one
    mutable std::map<char32_t, std::optional<Glyph>> glyphs_;  // each character as first asked for

    const std::optional<Glyph>& glyph(char32_t point) const;
};
