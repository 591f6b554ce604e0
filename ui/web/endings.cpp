// What ends the game on the page: nothing asks first. A browser may close or reload the tab at any moment, so the
// coins are stored before every sleep of the window (every change the game makes is followed by one) and when the
// page is hidden or left.
#include <emscripten.h>

#include "before_sleep.h"
#include "page/page_calls.h"
#include "ui/endings.h"

namespace {

EndingAnswers* watching = nullptr;

}  // namespace

// JavaScript runs only while the game sleeps.
EMSCRIPTEN_KEEPALIVE void plimzo_page_hidden() {
    if (watching) watching->storeNow();
}

void watchEndings(EndingAnswers& answers) {
    static bool listening = false;
    if (!listening) listenForHiding();
    listening = true;
    watching = &answers;
    beforeEverySleep([&answers] { answers.storeNow(); });
}

void watchEndingsOnceTheWindowIsOpen() {}

// A page is not ended by the program: between games it has nothing to store.
void endAtOnceOnEndings(int) {
    watching = nullptr;
    beforeEverySleep(nullptr);
}

// The page stores the coins before every sleep, so whatever ends it finds them stored; and it shows How to play
// itself, beside its canvas, with no box over the game.
BoxOverTheGame::BoxOverTheGame() = default;
BoxOverTheGame::~BoxOverTheGame() = default;
