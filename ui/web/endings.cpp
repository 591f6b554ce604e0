// What ends the game on the page: nothing asks first. A browser may close or reload the tab at any moment, so the
// coins are stored before every sleep of the window (every change the game makes is followed by one) and when the
// page is hidden or left.
#include <emscripten.h>

#include "before_sleep.h"
#include "ui/endings.h"

namespace {

EndingAnswers* watching = nullptr;

// Never into a program that has stopped (ABORT): it may have stopped half-way through a step, or before it had read
// the save, and what it would store is nobody's coins.
EM_JS(void, listenForHiding, (), {
    const hidden = () => {
        if (!ABORT) _plimzo_page_hidden();
    };
    addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') hidden();
    });
    addEventListener('pagehide', hidden);
});

}  // namespace

// Called by the page while the game sleeps: JavaScript runs only then.
extern "C" EMSCRIPTEN_KEEPALIVE void plimzo_page_hidden() {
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
