// SDL's own blocking wait, for the platforms whose SDL can block: waitForEvent is SDL_WaitEvent, and this waits with
// SDL until a deadline.
#pragma once

#include <chrono>

// Returns once an event is pending or the deadline has come, whichever is first; takes no event. SDL's wait counts
// whole milliseconds, so the last fraction of one is slept apart.
void awaitEventWithSdlUntil(std::chrono::steady_clock::time_point deadline);
