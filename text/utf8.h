// Reading UTF-8 one character at a time: the one decoder behind the window's text and the sentences' quoting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The character text starts with (text is not empty). A malformed or truncated sequence is not a character: its
// lead byte and the continuation bytes that follow it are taken together, so that none of them is read again.
struct Utf8Character {
    char32_t point;       // U+FFFD when not valid
    std::size_t length;   // the bytes it takes, at least one
    bool valid;           // overlong forms, surrogates and values past U+10FFFF are not
};
Utf8Character firstCharacter(std::string_view text);

// Every malformed or truncated sequence becomes U+FFFD, as the shaper SDL2_ttf used did with it.
std::vector<char32_t> decodeUtf8(std::string_view text);

// Code points (each a Unicode scalar value) as UTF-8.
std::string encodeUtf8(std::u32string_view points);
