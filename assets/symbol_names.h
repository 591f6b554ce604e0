// The spoken name of each of the ten pictures on the reels, in the player's language: what a voice says where the
// window shows a picture.
#pragma once

#include <cstdint>
#include <string_view>

// The name of the picture a reel resting at `position` shows on its pay line (or an answer slot holding that value):
// the same picture has the same name at every position showing it, -16 and 304 alike.
std::string_view symbolName(std::int16_t position);
