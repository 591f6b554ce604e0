// A console control handler, which Windows runs on a thread of its own for each event.
#include "console_endings.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<EndingAnswers*> watching{nullptr};

BOOL WINAPI onConsoleEvent(DWORD event) {
    EndingAnswers* answers = watching.load();
    if (!answers) return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;  // on the way out: the rest ends us
    answers->closeSoon();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // The game's thread stores the coins and returns from main, which ends the process and this thread with it.
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

void closeOnConsoleEvents(EndingAnswers& answers) {
    watching = &answers;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void ignoreConsoleEvents() { watching = nullptr; }
