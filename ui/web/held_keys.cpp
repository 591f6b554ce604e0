// The start keys on the page: SDL sees every key the page gets, since no box ever comes between.
#include "ui/sdl/held_keys.h"

bool startKeyHeld(SDL_Window&) { return false; }
