// Mapping the enlarged window back to the game's pixels, and the block copy that enlarges the framebuffer for the
// screen.
#include "scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

int toGamePixel(int windowCoordinate, int scale) {
    const int q = windowCoordinate / scale;
    return windowCoordinate % scale < 0 ? q - 1 : q;
}

void enlarge(const SDL_Surface& source, SDL_Surface& target, int scale, const Box& area) {
    const auto* from = static_cast<const std::uint8_t*>(source.pixels);
    auto* to = static_cast<std::uint8_t*>(target.pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(area.w * scale) * sizeof(std::uint32_t);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + y * source.pitch) + area.x;
        auto* first = to + y * scale * target.pitch + static_cast<std::size_t>(area.x * scale) * sizeof(std::uint32_t);
        auto* out = reinterpret_cast<std::uint32_t*>(first);
        for (int x = 0; x < area.w; ++x) std::fill_n(out + x * scale, scale, in[x]);
        // The other rows of the block are the same row again.
        for (int repeat = 1; repeat < scale; ++repeat) std::memcpy(first + repeat * target.pitch, first, rowBytes);
    }
}
