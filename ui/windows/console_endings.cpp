// A console control handler, which Windows runs on a thread of its own for each event.
#include "console_endings.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<EndingAnswers*> watching{nullptr};
std::atomic<int> statusWhenNoGame{0};

BOOL WINAPI onConsoleEvent(DWORD event) {
    EndingAnswers* answers = watching.load();
    if (!answers) ExitProcess(static_cast<UINT>(statusWhenNoGame.load()));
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

void exitOnConsoleEvents(int exitStatus) {
    statusWhenNoGame = exitStatus;
    watching = nullptr;
    handleConsoleEvents();
}
