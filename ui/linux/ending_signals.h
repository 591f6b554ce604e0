// The signals that end the program (a closed terminal, kill, a logout) arrive as a close, so they store the coins.
#pragma once

#include "ui/endings.h"

// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2 and SIGALRM are blocked, to be taken by one small thread that
// asks the window to close (Form_Unload stores the coins; the exit status is 0). SIGPIPE is ignored. Call before SDL
// or any other thread starts, so that every thread inherits the block; a signal that comes before the thread is
// there waits for it.
void blockEndingSignals();

// Starts the thread, once; call when the window is open. Until then the process has one thread, and glibc's stdio
// takes no locks: Xlib reads the locale's compose table a character at a time while SDL opens the display, and with
// a second thread running that alone made the start a third slower.
void closeOnEndingSignals(EndingAnswers& answers);
