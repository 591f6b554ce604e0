// The page's side of the game in JavaScript: the tab lock tab_lock.js asked for, Play again in the page's own
// element, and the page-hiding events.
#include "page.h"

#include <emscripten.h>

#include <utility>

namespace {

std::function<void()> onHidden;

// The lock was asked for when the page's code started (tab_lock.js).
EM_ASYNC_JS(void, takeTabLock, (), { await Module.tabLock; });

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

void awaitTabLock() { takeTabLock(); }

void awaitPlayAgain() { playAgainClicked(); }

void whenPageHidden(std::function<void()> task) {
    static bool listening = false;
    if (!listening) listenForHiding();
    listening = true;
    onHidden = std::move(task);
}
