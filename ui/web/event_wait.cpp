// How the window sleeps in the browser: it gives the browser its thread back (Asyncify) until SDL queues an event or
// the wait's time is up, so a wait costs no processor time and the page stays responsive.
#include <SDL2/SDL.h>

#include <chrono>
#include <utility>

#include "before_sleep.h"
#include "page/page_calls.h"
#include "timer_lateness.h"
#include "ui/sdl/sleep.h"

namespace {

std::function<void()> taskBeforeSleep;
TimerLateness lateness;

// SDL calls its event watches as it queues each event, from the browser's input handlers that run while the game
// sleeps: the first event ends the sleep.
int wakeOnEvent(void*, SDL_Event*) {
    wakeSleeper();
    return 0;
}

// Sleeps until SDL has an event queued or ms milliseconds have passed (no limit when negative).
void sleepUntilEvent(double ms) {
    if (taskBeforeSleep) taskBeforeSleep();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    SDL_AddEventWatch(wakeOnEvent, nullptr);
    sleepInBrowser(ms);
    SDL_DelEventWatch(wakeOnEvent, nullptr);
}

}  // namespace

void beforeEverySleep(std::function<void()> task) { taskBeforeSleep = std::move(task); }

bool waitForEvent(SDL_Event& event) {
    while (!SDL_PollEvent(&event)) sleepUntilEvent(-1);
    return true;
}

void awaitEventUntil(SDL_Window&, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    // The wait must end within the deadline's own millisecond: one that ends after it makes the next wait count from
    // the tick after (a 51 ms frame). A browser's timer counts whole milliseconds and fires late, Chromium's by a few
    // tenths of one, more on a busy machine; and a second timer for a fraction would be held back to 4 ms, as one set
    // from inside another. So the timer is set for the last whole millisecond that, were it as late as the recent
    // timers were, would still end the wait within the deadline's millisecond, and what is left before the deadline
    // when it fires sooner is spent awake here: the more punctual the timers, the less of that.
    const auto setAt = steady_clock::now();
    const auto asleep = floor<milliseconds>(deadline + TimerLateness::kTick - lateness.allowance() - setAt);
    if (asleep > 0ms) {
        sleepUntilEvent(static_cast<double>(asleep.count()));
        lateness.fired(duration_cast<microseconds>(steady_clock::now() - (setAt + asleep)));
    }
    while (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && steady_clock::now() < deadline) {
    }
}
