// The box's text on the desktops: a sentence with its capital and full stop, in lines the screen holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ui/sdl/desktop_telling.h"

namespace {

// getline splits at '\n' and adds no empty line after a final '\n'; an empty line between two
// others comes back as "", which the check on line ends then fails.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts UTF-8 code points by skipping continuation bytes (top bits 10), so "遊", three bytes,
// counts once against kBoxColumns.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Wrapping turns spaces into line breaks, so both are dropped before the text is compared with the
// sentence.
std::string withoutSpaces(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

struct BoxCase {
    const char* name;
    std::string sentence;
    std::size_t lines;  // how many lines the box shows
};

TEST(BoxText, ASentenceKeepsEveryCharacterInLinesTheScreenHolds) {
    const std::string path = "/home/player/Documents/My Games/Saved in a folder with a long name/Plimzo.dat";
    std::string japanese;  // 29 characters, 87 bytes
    for (int i = 0; i < 29; ++i) japanese += "遊";
    const BoxCase cases[] = {
        {"a short sentence", "the game is already running in this folder", 1},
        {"a whole path", "the coins of this session cannot be kept in \"" + path + "\": it is write-protected", 3},
        {"a folder named in Japanese, counted in characters", "in " + japanese + "/" + japanese, 1},
        {"a folder's name too long for a line stays whole", std::string(80, 'x') + " at the end", 2},
        // Where the line would end, after "A\", a byte written out begins: it stays whole on the next line.
        {"a byte written as \\xNN at the line's end", "cannot create \"/tmp/" + std::string(40, 'e') +
                                                       "/A\\x1b]0;PWNED\\x07\\x1b[2J\": No such file or directory", 2},
    };
    for (const BoxCase& c : cases) {
        const std::string text = boxText(c.sentence);
        const auto lines = linesOf(text);
        EXPECT_EQ(lines.size(), c.lines) << c.name << ":\n" << text;
        for (const std::string& line : lines) {
            // A line may pass kBoxColumns only when it holds no space, that is a single word too
            // long to break.
            EXPECT_TRUE(characters(line) <= kBoxColumns || line.find(' ') == std::string::npos) << c.name << ": " << line;
            EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << c.name << ": \"" << line << '"';
        }
        // A backslash ending one line with "x" beginning the next would be a \xNN escape cut in
        // two.
        EXPECT_EQ(text.find("\\\nx"), std::string::npos) << c.name << ": no \\xNN is cut in two:\n" << text;
        std::string sentence = c.sentence + ".";
        // The expected text is the sentence with its first byte upper-cased and a full stop added.
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        EXPECT_EQ(withoutSpaces(text), withoutSpaces(sentence)) << c.name << ": every character is shown, in order";
    }
}

}  // namespace
