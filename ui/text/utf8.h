// Decodes UTF-8 into code points, the way text reaches the font's character map.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every malformed or truncated sequence becomes U+FFFD, as the shaper SDL2_ttf used did with it.
std::vector<char32_t> decodeUtf8(std::string_view text);

// Code points (each a Unicode scalar value) as UTF-8.
std::string encodeUtf8(std::u32string_view points);

// The character a non-empty text starts with: its code point (U+FFFD when malformed), how many bytes it takes (a
// malformed one: its lead and the continuation bytes that came before the fault), and whether it is well formed.
struct Utf8Character {
    char32_t point;
    std::size_t length;
    bool valid;
};
Utf8Character firstCharacter(std::string_view text);
