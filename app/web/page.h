// What the game asks of the page around its canvas: the Play again control.
#pragma once

// Shows the Play again control beside the canvas and waits, giving the browser its thread, until the player uses it.
void awaitPlayAgain();
