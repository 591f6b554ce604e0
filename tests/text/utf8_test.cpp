// The UTF-8 decoder: what decodes, and what becomes U+FFFD instead of a wrong character or a read past the end.
#include <gtest/gtest.h>

#include "text/utf8.h"

namespace {

struct Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> points;
};

TEST(DecodeUtf8, DecodesValidTextAndReplacesEveryMalformedSequence) {
    const std::vector<Case> cases = {
        {"a counter", "-32768", {'-', '3', '2', '7', '6', '8'}},
        {"nothing", "", {}},
        {"two, three and four bytes", "\xC3\xA9\xE3\x82\xB4\xF0\x9F\x8E\xB0", {0xE9, 0x30B4, 0x1F3B0}},
        {"the full-width name of the face", "ＭＳ", {0xFF2D, 0xFF33}},
        {"a stray continuation byte", "1\x80" "2", {'1', 0xFFFD, '2'}},
        {"a lead byte that is never valid", "\xFF" "0", {0xFFFD, '0'}},
        {"a sequence cut short by a new character", "\xE3\x82" "7", {0xFFFD, '7'}},
        {"a sequence cut short by the end", "9\xF0\x9F", {'9', 0xFFFD}},
        {"an overlong slash", "\xC0\xAF", {0xFFFD}},
        {"an overlong three-byte zero", "\xE0\x80\x80", {0xFFFD}},
        {"a surrogate", "\xED\xA0\x80", {0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD}},
        {"the highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.points) << c.what;
}

}  // namespace
