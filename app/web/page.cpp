// The page's side of the game in JavaScript: Play again in the page's own element.
#include "page.h"

#include "page/page_calls.h"

void awaitPlayAgain() { playAgainClicked(); }
