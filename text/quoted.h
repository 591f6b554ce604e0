// Text from outside the program (a path, an argument, an environment variable) as a sentence names it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <string_view>

// The text in double quotes, as every byte of it can be shown: a name is anyone's to choose, and must not send an
// escape sequence to the terminal nor lose a byte in a box, so controls (C0, DEL, and C1, which some terminals obey),
// bytes that are not UTF-8 and the closing quote are written as \xNN, and so is a backslash that would read as the
// start of one. Printable characters stay as they are, so that a folder named in Japanese or French reads as it is,
// and so do other backslashes: Windows separates its folders with them.
std::string quotedForSentence(std::string_view text);

// Each byte as \xNN: how a sentence or a box shows what it cannot show as it is.
std::string escapedBytes(std::string_view bytes);

// The text with each character the table names written as the table says, the rest as it is: how a format's text is
// escaped (HTML, a JavaScript string, an NSIS string).
std::string replacedEach(std::string_view text, std::initializer_list<std::pair<char, std::string_view>> table);
