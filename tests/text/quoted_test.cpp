// Text from outside quoted for a sentence: what shows as it is, what is written as \xNN, and that the quoting reads
// back to the very bytes it was given.
#include <gtest/gtest.h>

#include <string>

#include "text/quoted.h"
#include "text/utf8.h"

namespace {

// The bytes a quoting stands for, as a player would read them back: every \xNN one byte, every other character itself.
std::string readBack(const std::string& shown) {
    std::string text;
    for (std::size_t at = 1; at + 1 < shown.size(); ++at) {
        if (shown.compare(at, 2, "\\x") == 0) {
            text += static_cast<char>(std::stoi(shown.substr(at + 2, 2), nullptr, 16));
            at += 3;
        } else {
            text += shown[at];
        }
    }
    return text;
}

TEST(Quoted, ShowsPrintableTextAsItIsAndEveryOtherByteAsItsCode) {
    const struct {
        const char* what;
        std::string text, shown;
    } cases[] = {
        {"a path", "/home/player/.local/share/plimzo", "\"/home/player/.local/share/plimzo\""},
        {"nothing", "", "\"\""},
        {"a terminal's title and a clear screen", "/tmp/e/A\x1b]0;PWNED\a\x1b[2J",
         "\"/tmp/e/A\\x1b]0;PWNED\\x07\\x1b[2J\""},
        {"a line end, a tab and DEL", "a\nb\tc\x7f", "\"a\\x0ab\\x09c\\x7f\""},
        {"C1's escape, which some terminals obey", "\xc2\x9b" "2J", "\"\\xc2\\x9b2J\""},
        {"accents in UTF-8", "Jeux vidéo", "\"Jeux vidéo\""},
        {"Japanese, and a picture past U+FFFF", "ゲーム🎰", "\"ゲーム🎰\""},
        {"a no-break space, the first printable character past C1", "a\xc2\xa0" "b", "\"a\xc2\xa0" "b\""},
        {"accents in Latin-1, which is not UTF-8", "Jeux vid\xe9o", "\"Jeux vid\\xe9o\""},
        {"a lead byte that is never UTF-8", "\xff", "\"\\xff\""},
        {"a sequence cut short", "\xe3\x82" "x", "\"\\xe3\\x82x\""},
        {"an overlong slash", "\xc0\xaf", "\"\\xc0\\xaf\""},
        {"a surrogate", "\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        {"the quotes around it", "say \"hi\"", "\"say \\x22hi\\x22\""},
        {"Windows' separators", "C:\\Users\\Alice\\Plimzo.dat", "\"C:\\Users\\Alice\\Plimzo.dat\""},
        {"a backslash that would read as an escape", "C:\\xavier\\x1b", "\"C:\\x5cxavier\\x5cx1b\""},
    };
    for (const auto& c : cases) {
        const std::string shown = quotedForSentence(c.text);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(readBack(shown), c.text) << c.what << ": reads back to the same bytes";
    }
}

// Any two bytes: what shows is UTF-8 without a control (no U+FFFD: two bytes make no such character of their own).
TEST(Quoted, NoTwoBytesShowAsAControlOrReadBackAsOthers) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string text{static_cast<char>(first), static_cast<char>(second)};
            const std::string shown = quotedForSentence(text);
            for (const char32_t point : decodeUtf8(shown))
                ASSERT_TRUE(point >= 0x20 && (point < 0x7f || point >= 0xa0) && point != 0xfffd)
                    << first << ' ' << second << ": " << shown;
            ASSERT_EQ(readBack(shown), text) << first << ' ' << second << ": " << shown;
        }
    }
}

}  // namespace
