// Paragraphs for a manual page: what groff would misread escaped, a sentence a line, and a place to break wherever
// Japanese may break without a space, since groff breaks at spaces only.
#include "text/roff.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RoffLines, EscapesWhatGroffReadsAndBreaksWhereALineMay) {
    const struct {
        const char* paragraph;
        const char* roff;
    } cases[] = {
        // A sentence a line; a backslash and a hyphen as themselves, not an escape and a hyphen glyph.
        {"Stop it. Then go.", "Stop it.\nThen go.\n"},
        {"%APPDATA%\\Plimzo --from-launcher", "%APPDATA%\\ePlimzo \\-\\-from\\-launcher\n"},
        // A line that would start with a control character does not.
        {"Ends here. .hidden and 'quoted", "Ends here.\n\\&.hidden and 'quoted\n"},
        {"'quoted first", "\\&'quoted first\n"},
        // Between wide characters, and between a wide and a narrow one, a \: where a line may break; none before the
        // punctuation that closes a phrase (the long vowel mark among it), nor beside a space.
        {"あいう。え", "あ\\:い\\:う。\\:え\n"},
        {"F1で表示", "F1\\:で\\:表\\:示\n"},
        {"キー：スペース", "キー：\\:ス\\:ペー\\:ス\n"},
        {"Enter: スタート", "Enter: ス\\:ター\\:ト\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(roffLines(c.paragraph), c.roff) << c.paragraph;
}

}  // namespace
