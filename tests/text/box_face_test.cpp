// The boxes' face as baked into the program: IPA P Gothic's own glyphs, for every character any box may show and every
// character of How to play.
#include <gtest/gtest.h>

#include <string>

#include "app/how_to_play.h"
#include "ui/text/baking/font_file.h"
#include "ui/text/box_face.h"
#include "ui/text/utf8.h"

namespace {

TEST(BoxFace, HoldsPrintableAsciiLatin1ThePunctuationAndEveryCharacterOfHowToPlay) {
    const TextFace face = bakedBoxFace();
    std::u32string wanted;
    for (char32_t point = 0x20; point <= 0x7E; ++point) wanted += point;
    for (char32_t point = 0xA0; point <= 0xFF; ++point) wanted += point;
    wanted += kBoxPunctuation;
    for (const char32_t point : decodeUtf8(howToPlayText("Coins are kept here.")))
        if (point != '\n') wanted += point;
    for (const char32_t point : wanted)
        EXPECT_TRUE(face.glyphs().contains(point)) << "U+" << std::hex << static_cast<unsigned long>(point);
}

TEST(BoxFace, IsTheFontFilesOwnGlyphs) {
    const TextFace baked = bakedBoxFace();
    std::u32string points;
    for (const auto& [point, glyph] : baked.glyphs()) points += point;
    const std::string characters = encodeUtf8(points);
    const auto read = readTextFace(PLIMZO_CAPTION_FONT, kBoxFacePoints, Weight::Regular, characters);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == baked);
}

}  // namespace
