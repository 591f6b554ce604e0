// Placing a rendered text inside a box, clipped to it.
#include "text_mask.h"

#include <algorithm>

TextMask placeInBox(const TextMask& text, int boxWidth, int boxHeight, int left, int top) {
    TextMask box(boxWidth, boxHeight);
    const int firstX = std::max(0, left), lastX = std::min(boxWidth, left + text.width);
    const int firstY = std::max(0, top), lastY = std::min(boxHeight, top + text.height);
    for (int y = firstY; y < lastY; ++y)
        for (int x = firstX; x < lastX; ++x)
            if (text.at(x - left, y - top)) box.mark(x, y);
    return box;
}
