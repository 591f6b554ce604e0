// A thread that waits for the ending signals and hands each to the window as SDL's quit event.
#include "quit_signals.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>
#include <thread>

namespace {

const sigset_t& endingSignals() {
    static const sigset_t set = [] {
        sigset_t signals;
        sigemptyset(&signals);
        for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM}) sigaddset(&signals, signal);
        return signals;
    }();
    return set;
}

}  // namespace

void blockEndingSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    // A handler may run only async-signal-safe code, and pushing an event takes a lock; so the signals are blocked
    // in every thread and one thread waits for them, where SDL_PushEvent is safe. SDL's own handlers, which cover
    // only SIGINT and SIGTERM, are not needed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    pthread_sigmask(SIG_BLOCK, &endingSignals(), nullptr);
}

void turnEndingSignalsIntoQuit() {
    std::thread([] {
        for (;;) {
            int signal = 0;
            if (sigwait(&endingSignals(), &signal) != 0) continue;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);  // after the window is gone this does nothing
        }
    }).detach();
}
