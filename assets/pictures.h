// The game's three pictures, decoded once from the copies built into the program.
#pragma once

#include "assets/picture.h"

const Picture& backgroundPicture();  // 152 x 166, the window's client area
const Picture& spriteSheet();        // 96 x 400, every symbol, highlight and lamp
const Picture& windowIcon();         // 32 x 32
