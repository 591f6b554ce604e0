// Lines for a terminal: English broken at its spaces, Japanese between its characters, by the columns each takes.
#include "text/wrapped.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::size_t columnsIn(const std::string& line) {
    std::size_t columns = 0;
    for (const char32_t point : decodeUtf8(line)) columns += columnsOf(point);
    return columns;
}

TEST(Wrapped, BreaksAtSpacesOrBetweenWideCharactersWithinTheColumns) {
    const struct {
        const char* paragraph;
        std::size_t columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three four", 9, {"one two", "three", "four"}},
        {"one two three four", 100, {"one two three four"}},
        {"a verylongword b", 5, {"a", "verylongword", "b"}},
        {"", 10, {}},
        // Six wide characters take twelve columns: four to a line of nine columns.
        {"あいうえおか", 9, {"あいうえ", "おか"}},
        {"あいうえおか", 8, {"あいうえ", "おか"}},
        // Never a line that starts with the punctuation closing a phrase: the character before it goes down too.
        {"あいう、えお", 6, {"あい", "う、え", "お"}},
        {"あいう。", 6, {"あい", "う。"}},
        // Latin letters inside Japanese stay whole, and a space still breaks.
        {"キーはEnterです", 10, {"キーは", "Enterです"}},
        {"F1で 遊び方", 6, {"F1で", "遊び方"}},
    };
    for (const auto& [paragraph, columns, lines] : cases) {
        const std::string text = wrapped(paragraph, columns);
        EXPECT_EQ(linesOf(text), lines) << paragraph << " in " << columns;
        if (!text.empty()) EXPECT_EQ(text.back(), '\n') << paragraph;
        for (const std::string& line : linesOf(text)) {
            const bool oneUnbreakablePiece = line.find(' ') == std::string::npos && line.size() > columns;
            if (!oneUnbreakablePiece) EXPECT_LE(columnsIn(line), columns) << line;
        }
    }
}

TEST(Wrapped, CountsWideCharactersAsTwoColumns) {
    const struct {
        char32_t point;
        std::size_t columns;
    } cases[] = {{U'a', 1}, {U'é', 1}, {U'あ', 2}, {U'ア', 2}, {U'漢', 2}, {U'、', 2}, {U'Ａ', 2},
                 {U'ｱ', 1}, {U'한', 2}, {U'𠀋', 2}, {U'—', 1}};
    for (const auto& [point, columns] : cases) EXPECT_EQ(columnsOf(point), columns) << static_cast<unsigned>(point);
}

}  // namespace
