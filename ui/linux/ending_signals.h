// The signals that end the program (a closed terminal, kill, a logout): during a game they arrive as a close, so
// they store the coins; while no game runs they end the program at once.
#pragma once

#include "ui/endings.h"

// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2 and SIGALRM are blocked, to be taken by one small thread that
// answers each. SIGPIPE is ignored. Call before SDL or any other thread starts, so that every thread inherits the
// block; a signal that comes before the thread is there waits for it.
void blockEndingSignals();

// Starts the thread, once; call when the window is open. Until then the process has one thread, and glibc's stdio
// takes no locks: Xlib reads the locale's compose table a character at a time while SDL opens the display, and with
// a second thread running that alone made the start a third slower. From now on each signal closes the window as
// the player would (Form_Unload stores the coins; the exit status is 0).
void closeOnEndingSignals(EndingAnswers& answers);

// While the game waits in a box over its window (true until false): each signal the thread takes stores the coins and
// ends the program at once (storeAndEnd), since the window would close only once the box has gone.
void storeAndEndOnEndingSignals(bool whileBoxOpen);

// From now on each ending signal ends the program at once with this status, whether or not they are blocked.
void exitOnEndingSignals(int exitStatus);
