// The FreeType text path against every pixel SDL2_ttf drew: the bare renderings, the counters in their labels and
// the caption in each look of the start button, from Debian's IPA Gothic files and from the page's subset font.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/layout.h"
#include "reference_fixtures.h"
#include "ui/text/text_face.h"

namespace {

std::string picture(const TextMask& mask) {
    std::ostringstream rows;
    rows << mask.width << 'x' << mask.height << '\n';
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) rows << (mask.at(x, y) ? '#' : '.');
        rows << '\n';
    }
    return rows.str();
}

// What the window shows of a rendering in the place the fixture was taken from.
TextMask asShown(const ReferenceRendering& reference, const TextMask& ink) {
    if (reference.kind == "label") {
        const Box& label = layout::kRecordCounter;
        return placeInBox(ink, label.w, label.h, label.w - ink.width, 0);
    }
    if (reference.kind != "button") return ink;
    // Centred on the button and seen through its inside, two pixels in; one pixel down and right while pressed.
    const auto onButton = [&ink](int shift) {
        const Box& button = layout::kStartButton;
        const Box inside = button.inset(2);
        return placeInBox(ink, inside.w, inside.h, (button.w - ink.width) / 2 - 2 + shift,
                          (button.h - ink.height) / 2 - 2 + shift);
    };
    if (!reference.mentions("etch")) return onButton(reference.mentions("pressed") ? 1 : 0);
    // A disabled caption's white etch lies one pixel down and right, under the grey caption drawn over it.
    TextMask etch = onButton(1);
    const TextMask grey = onButton(0);
    for (std::size_t i = 0; i < etch.ink.size(); ++i) etch.ink[i] &= static_cast<std::uint8_t>(!grey.ink[i]);
    return etch;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A source of the two faces: the installed files, or the subset built for the page, read into memory; and whether
// each face keeps only the glyphs of the characters it shows, the font itself let go before anything is drawn.
struct FontSource {
    std::string name;
    std::string counterPath, captionPath;
    bool fromMemory;
    bool keptGlyphsOnly = false;
};
void PrintTo(const FontSource& source, std::ostream* out) { *out << source.name; }

class ReferencePixels : public testing::TestWithParam<FontSource> {
protected:
    void expectAll(const std::string& fixture) {
        const FontSource& source = GetParam();
        const auto counterBytes = fileBytes(source.counterPath), captionBytes = fileBytes(source.captionPath);
        auto open = [&](const std::string& path, const std::vector<std::uint8_t>& bytes, int points, Weight weight) {
            return source.fromMemory ? TextFace::open(bytes, points, weight) : TextFace::open(path, points, weight);
        };
        auto counter = open(source.counterPath, counterBytes, 12, Weight::Emboldened);
        auto caption = open(source.captionPath, captionBytes, 9, Weight::Regular);
        ASSERT_TRUE(counter && caption) << source.counterPath << ", " << source.captionPath;
        if (source.keptGlyphsOnly) {
            counter->keepOnly("-0123456789");
            caption->keepOnly("O");
        }

        const auto references = readReferenceFile(std::string(PLIMZO_TEXT_REFERENCE) + "/" + fixture);
        for (const ReferenceRendering& reference : references) {
            const TextFace& face = reference.mentions("IPAPGothic") ? *caption : *counter;
            const TextMask shown = asShown(reference, face.render(reference.text));
            EXPECT_EQ(shown, reference.pixels) << reference.header << "\nrendered now:\n" << picture(shown)
                                               << "SDL2_ttf drew:\n" << picture(reference.pixels);
        }
    }
};

TEST_P(ReferencePixels, CountersMatchEveryGlyphStringAndLabel) { expectAll("counter.txt"); }

TEST_P(ReferencePixels, CaptionMatchesInEveryLookOfTheButton) { expectAll("caption.txt"); }

INSTANTIATE_TEST_SUITE_P(
    Fonts, ReferencePixels,
    testing::Values(FontSource{"InstalledFiles", PLIMZO_COUNTER_FONT, PLIMZO_CAPTION_FONT, false},
                    FontSource{"InstalledFilesLetGo", PLIMZO_COUNTER_FONT, PLIMZO_CAPTION_FONT, false, true}
#ifdef PLIMZO_SUBSET_COUNTER_FONT
                    ,
                    FontSource{"PageSubsetInMemory", PLIMZO_SUBSET_COUNTER_FONT, PLIMZO_SUBSET_CAPTION_FONT, true}
#endif
                    ),
    [](const testing::TestParamInfo<FontSource>& tested) { return tested.param.name; });

TEST(TextFace, EmptyTextHasNoPixelsAndNoSize) {
    const auto face = TextFace::open(std::string(PLIMZO_COUNTER_FONT), 12, Weight::Emboldened);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->render(""), TextMask());
}

TEST(TextFace, AFaceThatLetItsFontGoDrawsOnlyTheCharactersItKept) {
    auto face = TextFace::open(std::string(PLIMZO_COUNTER_FONT), 12, Weight::Emboldened);
    ASSERT_TRUE(face);
    const TextMask one = face->render("1");
    face->keepOnly("1");
    EXPECT_EQ(face->render("1"), one);
    EXPECT_EQ(face->render("13"), one) << "a character not kept is not drawn once the font is gone";
}

TEST(TextFace, WhatIsNotAScalableFontDoesNotOpen) {
    const std::vector<std::uint8_t> notAFont{'P', 'l', 'i', 'm', 'z', 'o'};
    EXPECT_FALSE(TextFace::open(notAFont, 12, Weight::Regular));
    EXPECT_FALSE(TextFace::open(std::string(PLIMZO_TEXT_REFERENCE) + "/counter.txt", 12, Weight::Regular));
    EXPECT_FALSE(TextFace::open(std::string("/nonexistent/font.ttf"), 12, Weight::Regular));
}

}  // namespace
