// The game's three pictures, decoded from the copies built into the program.
#pragma once

#include "assets/picture.h"

// 152 x 166, the window's client area, decoded anew for each caller: the window paints on its own copy for as long
// as it is open, and a copy kept here as well would hold 75 KB for nothing.
Picture backgroundPicture();
// Decoded once, on first use, and kept: every frame draws from the sheet.
const Picture& spriteSheet();  // 96 x 400, every symbol, highlight and lamp
const Picture& windowIcon();   // 32 x 32
