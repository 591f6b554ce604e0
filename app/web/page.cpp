// The page's side of the game in JavaScript: Web Locks, the notice and Play again in the page's own elements, and the
// page-hiding events.
#include "page.h"

#include <emscripten.h>

#include <utility>

namespace {

std::function<void()> onHidden;

// One lock per origin, named after the save it guards, held by a promise that never settles.
EM_ASYNC_JS(int, requestTabLock, (), {
    if (!navigator.locks) return 1;
    return await new Promise((resolve) => {
        navigator.locks.request('Plimzo.dat', { ifAvailable: true }, (lock) => {
            resolve(lock ? 1 : 0);
            return lock ? new Promise(() => {}) : undefined;
        });
    });
});

EM_JS(void, showNotice, (), {
    document.getElementById('canvas').hidden = true;
    document.getElementById('elsewhere').hidden = false;
});

// The control takes the keyboard focus, and Enter or Space use it as they would use the start button: SDL's own key
// handler keeps the browser from pressing a focused button itself.
EM_ASYNC_JS(void, playAgainClicked, (), {
    const again = document.getElementById('again');
    again.hidden = false;
    again.focus();
    await new Promise((resolve) => {
        const onKey = (event) => {
            if (event.key === 'Enter' || event.key === ' ') done();
        };
        function done() {
            again.removeEventListener('click', done);
            removeEventListener('keydown', onKey);
            resolve();
        }
        again.addEventListener('click', done);
        addEventListener('keydown', onKey);
    });
    again.hidden = true;
});

EM_JS(void, listenForHiding, (), {
    addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') _plimzo_page_hidden();
    });
    addEventListener('pagehide', () => _plimzo_page_hidden());
});

}  // namespace

// Called by the page while the game sleeps: JavaScript runs only then.
extern "C" EMSCRIPTEN_KEEPALIVE void plimzo_page_hidden() {
    if (onHidden) onHidden();
}

bool holdTabLock() { return requestTabLock() != 0; }

void showOpenInAnotherTab() { showNotice(); }

void awaitPlayAgain() { playAgainClicked(); }

void whenPageHidden(std::function<void()> task) {
    static bool listening = false;
    if (!listening) listenForHiding();
    listening = true;
    onHidden = std::move(task);
}
