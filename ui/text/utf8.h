// Decodes UTF-8 into code points, the way text reaches the font's character map.
#pragma once

#include <string_view>
#include <vector>

// Every malformed or truncated sequence becomes U+FFFD, as the shaper SDL2_ttf used did with it.
std::vector<char32_t> decodeUtf8(std::string_view text);
