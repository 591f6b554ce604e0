// A thread that waits for the ending signals and answers each by closing the window as the player would.
#include "ending_signals.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>
#include <thread>
#include <utility>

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
    // A handler may run only async-signal-safe code, and closing the window pushes an event, which takes a lock; so
    // the signals are blocked in every thread and one thread waits for them. SDL's own handlers, which cover only
    // SIGINT and SIGTERM, are not needed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    pthread_sigmask(SIG_BLOCK, &endingSignals(), nullptr);
}

void closeOnEndingSignals(EndingAnswers& answers) {
    static bool started = false;
    if (std::exchange(started, true)) return;
    std::thread([&answers] {
        for (;;) {
            int signal = 0;
            if (sigwait(&endingSignals(), &signal) == 0) answers.closeSoon();
        }
    }).detach();
}
