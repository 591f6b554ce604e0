// The plain sprite copy both windows carry DrawSprite out with, onto their retained image of a surface.
#pragma once

#include "assets/picture.h"

// Copies the w x h rectangle of the sheet at (sx, sy) to (x, y) on the target. A rectangle reaching outside the
// sheet is a fault in the caller (std::out_of_range); destination pixels outside the target are not drawn.
void copySprite(const Picture& sheet, Picture& target, int x, int y, int w, int h, int sx, int sy);
