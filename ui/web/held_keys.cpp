// The start keys on the page: no box ever comes between SDL and the keys it takes, those of the canvas.
#include "ui/sdl/held_keys.h"

bool startKeyHeld(SDL_Window&) { return false; }
