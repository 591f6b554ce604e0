// The page's side of the game in JavaScript: Play again in the page's own element.
#include "page.h"

#include <emscripten.h>

namespace {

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

}  // namespace

void awaitPlayAgain() { playAgainClicked(); }
