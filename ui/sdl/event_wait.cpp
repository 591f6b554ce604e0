// How the desktop window sleeps: in SDL's event wait, which the window system wakes as soon as an event comes.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include "window.h"

bool SdlWindow::waitForEvent(SDL_Event& event) { return SDL_WaitEvent(&event) != 0; }

void SdlWindow::AwaitEvents(std::uint32_t ms) {
    using namespace std::chrono;
    const auto deadline = wakeTime(ms);
    for (auto left = deadline - steady_clock::now(); left >= 1ms; left = deadline - steady_clock::now())
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(floor<milliseconds>(left).count(), INT_MAX))))
            return;  // something to handle
    std::this_thread::sleep_until(deadline);  // the last fraction of a millisecond
}
