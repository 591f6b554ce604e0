// How the window sleeps, a seam each platform fills: SDL's blocking wait (blocking_wait.cpp) where SDL can block,
// the browser's timers on the page (ui/web).
#pragma once

#include <chrono>

union SDL_Event;

// Waits for the next event and takes it; false when no event can ever come again.
bool waitForEvent(SDL_Event& event);

// Returns once an event is pending or the deadline has come, whichever is first; takes no event.
void awaitEventUntil(std::chrono::steady_clock::time_point deadline);
