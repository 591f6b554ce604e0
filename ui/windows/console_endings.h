// The console's ways of ending the game: Ctrl+C, Ctrl+Break, and the console closed (or the session ending) under a
// game started from it.
#pragma once

#include "ui/endings.h"

// While a game runs each asks the window to close as the player's close would (Form_Unload stores the coins).
// Ctrl+C and Ctrl+Break are then answered; a closed console, a log-off or a shut-down would end the process as soon
// as the handler returns, so the handler holds Windows back (up to its five seconds) until the game has stored and
// ended.
void closeOnConsoleEvents(EndingAnswers& answers);

// While the game waits in a box over its window (true until false): each stores the coins and ends the process at
// once (storeAndEnd), since the window would close only once the box has gone.
void storeAndEndOnConsoleEvents(bool whileBoxOpen);

// While no game runs: each ends the process at once with this status.
void exitOnConsoleEvents(int exitStatus);
