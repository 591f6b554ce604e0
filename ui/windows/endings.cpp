// What ends the game on Windows from outside the window's events: the console it was started from, and the session
// ending. taskkill without /F and Alt+F4 send the window WM_CLOSE, which SDL turns into the player's close.
#include "console_endings.h"
#include "session_end.h"
#include "ui/endings.h"

namespace {

EndingAnswers* watching = nullptr;

}  // namespace

void watchEndings(EndingAnswers& answers) {
    watching = &answers;
    closeOnConsoleEvents(answers);
}

void watchEndingsOnceTheWindowIsOpen() { storeAtSessionEnd(*watching); }

void endAtOnceOnEndings(int exitStatus) {
    ignoreSessionEnd();
    exitOnConsoleEvents(exitStatus);
}

// A log-off while the box is open reaches the window's procedure all the same (the box's loop dispatches it), and
// stores at once as ever.
BoxOverTheGame::BoxOverTheGame() { storeAndEndOnConsoleEvents(true); }
BoxOverTheGame::~BoxOverTheGame() { storeAndEndOnConsoleEvents(false); }
