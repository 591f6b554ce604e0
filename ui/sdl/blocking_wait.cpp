// How the window sleeps where SDL can block: in SDL's event wait, which the window system wakes as soon as an event
// comes.
#include "blocking_wait.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <thread>

#include "sleep.h"

bool waitForEvent(SDL_Event& event) { return SDL_WaitEvent(&event) != 0; }

void awaitEventWithSdlUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (auto left = deadline - steady_clock::now(); left >= 1ms; left = deadline - steady_clock::now())
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(floor<milliseconds>(left).count(), INT_MAX))))
            return;  // something to handle
    std::this_thread::sleep_until(deadline);  // the last fraction of a millisecond
}
