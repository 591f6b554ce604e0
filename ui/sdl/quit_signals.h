// The signals that end the program (a closed terminal, kill, a logout) arrive as a close, so they store the coins.
#pragma once

// Call first thing in main, before SDL or any other thread starts, so that every thread inherits the mask:
// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2 and SIGALRM are taken by one small thread that turns each
// into SDL's quit event, which the window handles as a close (Form_Unload stores the coins; the exit status is 0).
// SIGPIPE is ignored.
void turnEndingSignalsIntoQuit();
