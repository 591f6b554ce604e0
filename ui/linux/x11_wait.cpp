// How the window sleeps on Linux during a turn: on the X connection itself, to the microsecond, so that a frame of a
// spin sleeps once. SDL's wait counts whole milliseconds, and a frame then needed a second sleep for the last fraction
// of one: on a virtual machine, where every wake-up costs tens of microseconds, a sixth of a spin's processor time.
#include <SDL2/SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "ui/sdl/blocking_wait.h"
#include "ui/sdl/sleep.h"
#include "x11_display.h"

namespace {

// Ends a sleep early when another thread queues an event (the signal thread's close), which the X connection would
// not show.
int wakeUps() {
    static const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd;
}

int wakeOnEvent(void*, SDL_Event*) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wakeUps(), &one, sizeof one);
    return 0;
}

}  // namespace

void awaitEventUntil(SDL_Window& window, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    Display* display = x11Display(window);
    if (!display || wakeUps() < 0) {
        awaitEventWithSdlUntil(deadline);  // SDL on another video driver (Wayland's, say)
        return;
    }
    // Watching before looking, an event queued by another thread between the look and the sleep still ends it.
    SDL_AddEventWatch(wakeOnEvent, nullptr);
    // Events already read off the connection, by SDL's pump or by Xlib while it waited for the present's answer, would
    // not wake a sleep on it.
    const auto left = ceil<nanoseconds>(deadline - steady_clock::now());
    if (left > 0ns && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && XEventsQueued(display, QueuedAlready) == 0) {
        const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                               static_cast<long>(left.count() % 1'000'000'000)};
        pollfd sources[] = {{ConnectionNumber(display), POLLIN, 0}, {wakeUps(), POLLIN, 0}};
        if (ppoll(sources, 2, &timeout, nullptr) > 0 && (sources[1].revents & POLLIN)) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto drained = read(wakeUps(), &count, sizeof count);
        }
    }
    SDL_DelEventWatch(wakeOnEvent, nullptr);
}
