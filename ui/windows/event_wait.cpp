// How the window sleeps on Windows: in SDL's own wait, which the window's messages wake.
#include "ui/sdl/blocking_wait.h"
#include "ui/sdl/sleep.h"

void awaitEventUntil(SDL_Window&, std::chrono::steady_clock::time_point deadline) { awaitEventWithSdlUntil(deadline); }
