// The sprite copy: one clip of the destination, then whole rows.
#include "sprite_copy.h"

#include <algorithm>
#include <stdexcept>

void copySprite(const Picture& sheet, Picture& target, int x, int y, int w, int h, int sx, int sy) {
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx + w > sheet.width || sy + h > sheet.height)
        throw std::out_of_range("a sprite copy reaches outside the sheet");
    const int left = std::max(0, -x), right = std::min(w, target.width - x);
    const int top = std::max(0, -y), bottom = std::min(h, target.height - y);
    if (left >= right || top >= bottom) return;  // wholly off the target
    for (int row = top; row < bottom; ++row) {
        const auto from = sheet.pixels.begin() + (sy + row) * sheet.width + sx;
        std::copy(from + left, from + right, target.pixels.begin() + (y + row) * target.width + x + left);
    }
}
