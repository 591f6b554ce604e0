// The reel, cell and lamp drawings, each a single copy out of the sprite sheet.
#include "presentation.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::int16_t kStripRows = 320;
constexpr std::int16_t kLampRow = 384;

std::int16_t reelLeft(std::int16_t reel) { return static_cast<std::int16_t>(36 * reel + 3); }

// The strip is a ring; sheet rows 320 to 383 repeat its first 64 rows, so one copy holds any window.
std::int16_t stripRow(std::int16_t p) {
    const int r = p % kStripRows;
    return static_cast<std::int16_t>(r < 0 ? r + kStripRows : r);
}

}  // namespace

void Presentation::DrawReel(std::int16_t reel, std::int16_t p) {
    DrawSprite(Surface::Picture2, reelLeft(reel), 0, 32, 64, 0, stripRow(p));
}

void Presentation::DrawCell(std::int16_t reel, std::int16_t y, std::int16_t p, std::int16_t mark) {
    DrawSprite(Surface::Picture2, reelLeft(reel), y, 32, 32, static_cast<std::int16_t>(32 * mark),
               static_cast<std::int16_t>(p + 16));
}

void Presentation::DrawLamp(std::int16_t group, std::int16_t slot, std::int16_t lamp) {
    DrawSprite(Surface::Form1, static_cast<std::int16_t>(16 + 64 * group + 18 * slot), 140, 16, 16,
               static_cast<std::int16_t>(16 * lamp), kLampRow);
}

void copySprite(const Picture& sheet, Picture& target, int x, int y, int w, int h, int sx, int sy) {
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx + w > sheet.width || sy + h > sheet.height)
        throw std::out_of_range("a sprite copy reaches outside the sheet");
    // Clip the destination once, then copy whole rows.
    const int left = std::max(0, -x), right = std::min(w, target.width - x);
    const int top = std::max(0, -y), bottom = std::min(h, target.height - y);
    for (int row = top; row < bottom; ++row) {
        const auto from = sheet.pixels.begin() + (sy + row) * sheet.width + sx;
        std::copy(from + left, from + right, target.pixels.begin() + (y + row) * target.width + x + left);
    }
}
