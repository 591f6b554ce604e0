// How the window sleeps in the browser: it gives the browser its thread back (Asyncify) until SDL queues an event or
// the wait's time is up, so a wait costs no processor time and the page stays responsive.
#include <SDL2/SDL.h>

#include <chrono>
#include <utility>

#include "before_sleep.h"
#include "page/page_calls.h"
#include "ui/sdl/sleep.h"

namespace {

std::function<void()> taskBeforeSleep;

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
    // A browser's timer counts whole milliseconds and fires up to a millisecond or so late. Set for the tick itself
    // it would often wake once the tick's millisecond had passed, and the next wait would count from the tick after
    // (a 51 ms frame); a second timer for the fraction would be held back to 4 ms, as one set from inside another.
    // So it is set for the last whole millisecond before the tick, and only the fraction left is spent awake here.
    const auto asleep = floor<milliseconds>(deadline - steady_clock::now());
    if (asleep > 0ms) sleepUntilEvent(static_cast<double>(asleep.count()));
    while (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && steady_clock::now() < deadline) {
    }
}
