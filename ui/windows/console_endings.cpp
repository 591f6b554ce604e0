// A console control handler, which Windows runs on a thread of its own for each event.
#include "console_endings.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace {

std::atomic<EndingAnswers*> watching{nullptr};
std::atomic<int> statusWhenNoGame{0};
// While the game waits in a box over its window, which then closes only once the box has gone: the event stores the
// coins and ends the process at once. Held while it does, so that the game's thread, back from the box, waits for
// the end instead of playing on under a store.
std::mutex boxGuard;
bool boxOpen = false;

BOOL WINAPI onConsoleEvent(DWORD event) {
    EndingAnswers* answers = watching.load();
    if (!answers) ExitProcess(static_cast<UINT>(statusWhenNoGame.load()));
    {
        const std::lock_guard held(boxGuard);
        if (boxOpen) answers->storeAndEnd();
    }
    answers->closeSoon();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // The game's thread stores the coins and returns from main, which ends the process and this thread with it.
    Sleep(INFINITE);
    return TRUE;
}

void handleConsoleEvents() {
    static const bool installed = SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    (void)installed;
}

}  // namespace

void closeOnConsoleEvents(EndingAnswers& answers) {
    watching = &answers;
    handleConsoleEvents();
}

void storeAndEndOnConsoleEvents(bool whileBoxOpen) {
    const std::lock_guard held(boxGuard);
    boxOpen = whileBoxOpen;
}

void exitOnConsoleEvents(int exitStatus) {
    statusWhenNoGame = exitStatus;
    watching = nullptr;
    handleConsoleEvents();
}
