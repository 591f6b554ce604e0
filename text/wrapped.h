// A paragraph broken into lines for a terminal or a text file, by the columns its characters take there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The columns a character takes in a terminal: 2 for East Asian wide and full-width ones (kanji, kana, hangul,
// full-width forms), 1 for the others.
std::size_t columnsOf(char32_t point);

// Whether a line may break between two characters with no space between them: before or after a wide character, as
// Japanese is written without spaces, though never before the punctuation that closes a phrase ("、", "。", "」",
// "ー"), which stays with the character before it.
bool mayBreakBetween(char32_t before, char32_t after);

// The pieces of a paragraph a line may break between: its words, split further where mayBreakBetween allows. Spaces
// go; each piece says whether one stood before it.
struct LinePiece {
    std::string text;
    std::size_t columns = 0;
    bool spaceBefore = false;
};
std::vector<LinePiece> linePieces(std::string_view paragraph);

// The paragraph broken into lines of at most `columns` columns, each ending in a newline: between its pieces. A longer
// run without such a place has a line of its own.
std::string wrapped(std::string_view paragraph, std::size_t columns);
