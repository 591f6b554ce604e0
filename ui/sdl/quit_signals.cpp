// A thread that waits for the ending signals and hands each to the window as SDL's quit event.
#include "quit_signals.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>
#include <thread>

namespace {

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM}) sigaddset(&set, signal);
    return set;
}

}  // namespace

void turnEndingSignalsIntoQuit() {
    std::signal(SIGPIPE, SIG_IGN);
    // A handler may run only async-signal-safe code, and pushing an event takes a lock; so the signals are blocked
    // in every thread and one thread waits for them, where SDL_PushEvent is safe. SDL's own handlers, which cover
    // only SIGINT and SIGTERM, are not needed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);  // before the window is open, or after it is gone, this does nothing
        }
    }).detach();
}
