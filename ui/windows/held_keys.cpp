// The start keys held down, as Windows has the keyboard: either Enter is VK_RETURN.
#include <windows.h>

#include "ui/sdl/held_keys.h"

bool startKeyHeld(SDL_Window&) { return GetAsyncKeyState(VK_RETURN) < 0 || GetAsyncKeyState(VK_SPACE) < 0; }
