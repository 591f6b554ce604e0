// What ends the game on Linux from outside the window's events: the ending signals, and X11 failing the window.
#include "ending_signals.h"
#include "ui/endings.h"
#include "x11_errors.h"

namespace {

EndingAnswers* watching = nullptr;

}  // namespace

void watchEndings(EndingAnswers& answers) {
    watching = &answers;
    blockEndingSignals();
    storeOnWindowSystemFailure(answers);
}

void watchEndingsOnceTheWindowIsOpen() { closeOnEndingSignals(*watching); }

void endAtOnceOnEndings(int exitStatus) {
    ignoreWindowSystemErrors();
    exitOnEndingSignals(exitStatus);
}

BoxOverTheGame::BoxOverTheGame() { storeAndEndOnEndingSignals(true); }
BoxOverTheGame::~BoxOverTheGame() { storeAndEndOnEndingSignals(false); }
