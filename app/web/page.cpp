// The page's side of the game in JavaScript: Play again in the page's own element.
#include "page.h"

#include <emscripten.h>

namespace {

// The control takes the keyboard's focus, and Enter or Space use it as any focused button (SDL takes the keys of
// the canvas alone). Once used, the focus goes back to the game, for its keys.
EM_ASYNC_JS(void, playAgainClicked, (), {
    const again = document.getElementById('again');
    again.hidden = false;
    again.focus();
    await new Promise((resolve) => again.addEventListener('click', resolve, { once: true }));
    again.hidden = true;
    document.getElementById('canvas').focus({ preventScroll: true });
});

}  // namespace

void awaitPlayAgain() { playAgainClicked(); }
