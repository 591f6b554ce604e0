// The ways a Windows session ends the game besides its window's close box, each keeping the coins.
#pragma once

#include <functional>

// Ctrl+C, Ctrl+Break and closing the console the game was started from (it attaches to its parent's console at
// start, see app/windows): Ctrl+C and Ctrl+Break close the window as a close would (Form_Unload stores the coins);
// a closed console, a log-off or a shut-down seen by the console hold Windows back while the window closes the
// same way, until the process ends. Call once, before the window opens.
void closeOnConsoleEndings();

// Log-off and shut-down: the window answers WM_QUERYENDSESSION with yes, and on WM_ENDSESSION runs storeNow (which
// must store the coins of this moment without unwinding through the window system) and ends the process at once
// with status 0, since Windows may end it as soon as the message returns. Call before the window is shown
// (SdlWindow::run shows it): it catches the window's messages the moment SDL shows it.
void storeAtSessionEnd(std::function<void()> storeNow);
