// X11's error handlers: a failure of the window system while the game runs stores the coins before the end.
#pragma once

#include "ui/endings.h"

// Puts the process's X error handlers in place; call before SDL opens its display, so that SDL's own handler, which
// passes errors on to the one it found, ends up passing them here. From then on a protocol error (another client
// destroyed the window, say) or a lost connection (xkill, the server gone) stores the coins at once, tells why and
// ends the program with status 1, without going back into the window system that failed; at most once.
void storeOnWindowSystemFailure(EndingAnswers& answers);

// Makes X errors harmless from now on. Call only on the way out, when nothing of the window matters.
void ignoreWindowSystemErrors();
