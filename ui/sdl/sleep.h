// How the window sleeps, a seam each platform fills: on the X connection on Linux (ui/linux), in SDL's own wait on
// Windows (blocking_wait.h), with the browser's timers on the page (ui/web).
#pragma once

#include <chrono>

struct SDL_Window;
union SDL_Event;

// Waits for the next event and takes it; false when no event can ever come again.
bool waitForEvent(SDL_Event& event);

// Returns once an event is pending or the deadline has come, whichever is first; takes no event.
void awaitEventUntil(SDL_Window& window, std::chrono::steady_clock::time_point deadline);
