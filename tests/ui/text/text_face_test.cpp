// The text path against every pixel SDL2_ttf drew: the bare renderings, the counters in their labels and the caption
// in each look of the start button, read from Debian's IPA Gothic files and as baked into the browser page.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string_view>

#include "game/layout.h"
#include "reference_fixtures.h"
#include "ui/text/baked_faces.h"
#include "ui/text/baking/font_file.h"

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

// Where the two faces come from: read from the installed font files, or baked into the program at build time as
// every build has them.
struct FaceSource {
    std::string name;
    std::optional<TextFace> (*load)(const FaceWanted&);
};
void PrintTo(const FaceSource& source, std::ostream* out) { *out << source.name; }

std::optional<TextFace> readInstalled(const FaceWanted& wanted) {
    const bool counter = &wanted == &kCounterFace;
    return readTextFace(counter ? PLIMZO_COUNTER_FONT : PLIMZO_CAPTION_FONT, wanted.points, wanted.weight,
                        wanted.characters);
}

class ReferencePixels : public testing::TestWithParam<FaceSource> {
protected:
    void expectAll(const std::string& fixture) {
        const auto counter = GetParam().load(kCounterFace), caption = GetParam().load(kCaptionFace);
        ASSERT_TRUE(counter && caption);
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

INSTANTIATE_TEST_SUITE_P(Faces, ReferencePixels,
                         testing::Values(FaceSource{"ReadFromInstalledFiles", readInstalled},
                                         FaceSource{"BakedIntoTheProgram", bakedFace}),
                         [](const testing::TestParamInfo<FaceSource>& tested) { return tested.param.name; });

TEST(BakedFaces, HoldExactlyWhatTheFontFilesGive) {
    for (const FaceWanted* wanted : {&kCounterFace, &kCaptionFace}) {
        const auto baked = bakedFace(*wanted), read = readInstalled(*wanted);
        ASSERT_TRUE(baked && read) << wanted->family;
        EXPECT_EQ(baked->ascent(), read->ascent());
        EXPECT_EQ(baked->height(), read->height());
        EXPECT_EQ(baked->glyphs().size(), std::string_view(wanted->characters).size()) << wanted->family;
        EXPECT_TRUE(*baked == *read) << wanted->family;
    }
}

TEST(BakedFaces, AFaceTheWindowDoesNotUseWasNotBaked) {
    EXPECT_FALSE(bakedFace(FaceWanted{"IPAGothic", 12, Weight::Regular, "0"}));
}

TEST(TextFace, EmptyTextHasNoPixelsAndNoSize) {
    const auto face = readInstalled(kCounterFace);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->render(""), TextMask());
}

TEST(TextFace, DrawsOnlyTheCharactersItWasReadFor) {
    const auto all = readInstalled(kCounterFace);
    const auto one = readTextFace(PLIMZO_COUNTER_FONT, kCounterFace.points, kCounterFace.weight, "1");
    ASSERT_TRUE(all && one);
    EXPECT_EQ(one->glyphs().size(), 1u);
    EXPECT_EQ(one->render("1"), all->render("1"));
    EXPECT_EQ(one->render("13"), all->render("1")) << "a character not read is left out";
}

TEST(TextFace, WhatIsNotAScalableFontIsNotRead) {
    for (const std::string& path :
         {std::string(PLIMZO_TEXT_REFERENCE) + "/counter.txt", std::string("/nonexistent/font.ttf")})
        EXPECT_FALSE(readTextFace(path, 12, Weight::Regular, "0")) << path;
}

}  // namespace
