// The boxes' face as baked into the program: IPA P Gothic's own glyphs, for every character any box may show and every
// character of How to play.
#include <gtest/gtest.h>

#include <string>

#include "app/how_to_play.h"
#include "language/catalogue.h"
#include "language/translation.h"
#include "ui/text/baking/font_file.h"
#include "ui/text/box_face.h"
#include "text/utf8.h"

namespace {

TEST(BoxFace, HoldsPrintableAsciiLatin1ThePunctuationAndEveryCharacterOfHowToPlayInEachLanguage) {
    const TextFace face = bakedBoxFace();
    std::u32string wanted;
    for (char32_t point = 0x20; point <= 0x7E; ++point) wanted += point;
    for (char32_t point = 0xA0; point <= 0xFF; ++point) wanted += point;
    wanted += kBoxPunctuation;
    // In English and in every language of po/.
    const auto wantHowToPlay = [&wanted] {
        for (const char32_t point : decodeUtf8(howToPlayText("Coins are kept here.") + std::string(howToPlayTitle())))
            if (point != '\n') wanted += point;
    };
    wantHowToPlay();
    for (const Catalogue& catalogue : kCatalogues) {
        useCatalogue(&catalogue);
        wantHowToPlay();
    }
    useCatalogue(nullptr);
    for (const char32_t point : wanted)
        EXPECT_TRUE(face.glyphs().contains(point)) << "U+" << std::hex << static_cast<unsigned long>(point);
}

// But for the backslash, which is the slash mirrored: IPA's is a yen sign, and the \xNN escapes must read as such.
TEST(BoxFace, IsTheFontFilesOwnGlyphsAndTheSlashMirroredForTheBackslash) {
    const TextFace baked = bakedBoxFace();
    std::u32string points;
    for (const auto& [point, glyph] : baked.glyphs()) points += point;
    const auto read = readTextFace(PLIMZO_CAPTION_FONT, kBoxFacePoints, Weight::Regular, encodeUtf8(points));
    ASSERT_TRUE(read.has_value());
    for (const auto& [point, glyph] : read->glyphs())
        if (point != '\\') EXPECT_TRUE(baked.glyphs().at(point) == glyph) << "U+" << std::hex << +point;
    const TextMask slash = baked.render("/"), backslash = baked.render("\\");
    ASSERT_EQ(slash.width, backslash.width);
    ASSERT_EQ(slash.height, backslash.height);
    for (int y = 0; y < slash.height; ++y)
        for (int x = 0; x < slash.width; ++x) EXPECT_EQ(backslash.at(x, y), slash.at(slash.width - 1 - x, y));
}

}  // namespace
