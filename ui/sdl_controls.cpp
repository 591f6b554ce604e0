// The controls' hit test, their state at creation, and the sprite copy onto a retained image.
#include "sdl_controls.h"

#include <stdexcept>

#include "assets/pictures.h"

std::optional<ClickTarget> clickTargetAt(int x, int y) {
    if (kStartBox.contains(x, y)) return ClickTarget{ClickTarget::Kind::Start};
    for (std::size_t i = 0; i < kButtonBoxes.size(); ++i)
        if (kButtonBoxes[i].contains(x, y)) return ClickTarget{ClickTarget::Kind::Button, static_cast<std::int16_t>(i)};
    return std::nullopt;
}

FormState::FormState() : form1(backgroundPicture()), picture2(kPicture2Width, kPicture2Height, kPicture2Ground) {}

void copySprite(const Picture& sheet, Picture& target, int x, int y, int w, int h, int sx, int sy) {
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx + w > sheet.width || sy + h > sheet.height)
        throw std::out_of_range("a sprite copy reaches outside the sheet");
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            const int tx = x + column, ty = y + row;
            if (tx >= 0 && ty >= 0 && tx < target.width && ty < target.height)
                target.set(tx, ty, sheet.at(sx + column, sy + row));
        }
}
