// The ending signals: taken by one thread that closes the window during a game, and ending the program at once
// while no game runs.
#include "ending_signals.h"

#include <SDL2/SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM};

const sigset_t& endingSignals() {
    static const sigset_t set = [] {
        sigset_t signals;
        sigemptyset(&signals);
        for (int signal : kEndingSignals) sigaddset(&signals, signal);
        return signals;
    }();
    return set;
}

// While no game runs: the status to end with at once, or -1 while a game takes the signals as a close.
std::atomic<int> exitAtOnce{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

// While the game waits in a box over its window, which then closes only once the box has gone: the signal stores the
// coins and ends the program at once. Held while it does, so that the game's thread, back from the box, waits for the
// end instead of playing on under a store.
std::mutex boxGuard;
bool boxOpen = false;

void exitNow(int) { std::_Exit(exitAtOnce.load()); }

pid_t program = 0;

// SDL shows its message box on X from a child process of its own, which would inherit the signals blocked and outlive
// a program ended under it, box and all: the child takes the signals as the program does, and ends with it.
void childEndsWithTheProgram() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != program) std::_Exit(exitAtOnce.load());  // the program ended before the line above
    pthread_sigmask(SIG_UNBLOCK, &endingSignals(), nullptr);
}

}  // namespace

void blockEndingSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    // A handler may run only async-signal-safe code, and closing the window pushes an event, which takes a lock; so
    // the signals are blocked in every thread and one thread waits for them. SDL's own handlers, which cover only
    // SIGINT and SIGTERM, are not needed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    pthread_sigmask(SIG_BLOCK, &endingSignals(), nullptr);
    exitAtOnce = -1;
}

void closeOnEndingSignals(EndingAnswers& answers) {
    static bool started = false;
    if (std::exchange(started, true)) return;
    std::thread([&answers] {
        for (;;) {
            int signal = 0;
            if (sigwait(&endingSignals(), &signal) != 0) continue;
            if (const int status = exitAtOnce; status >= 0) std::_Exit(status);
            {
                const std::lock_guard held(boxGuard);
                if (boxOpen) answers.storeAndEnd();
            }
            answers.closeSoon();
        }
    }).detach();
}

void storeAndEndOnEndingSignals(bool whileBoxOpen) {
    const std::lock_guard held(boxGuard);
    boxOpen = whileBoxOpen;
}

void exitOnEndingSignals(int exitStatus) {
    exitAtOnce = exitStatus;
    // They come to this handler, or to the thread where it runs, which ends the same way. A signal the program was
    // started with ignored (nohup's SIGHUP, a script's background job's SIGINT) stays ignored, as it always has:
    // blocked, an ignored signal never reaches the thread either.
    static bool installed = false;
    if (!std::exchange(installed, true)) {
        program = ::getpid();
        pthread_atfork(nullptr, nullptr, childEndsWithTheProgram);
        struct sigaction action {};
        action.sa_handler = exitNow;
        sigemptyset(&action.sa_mask);
        for (int signal : kEndingSignals) {
            struct sigaction inherited {};
            if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
                sigaction(signal, &action, nullptr);
        }
    }
    // Unblocked for the handler: a window that never opened started no thread, and its box would outlive every
    // signal.
    pthread_sigmask(SIG_UNBLOCK, &endingSignals(), nullptr);
}
