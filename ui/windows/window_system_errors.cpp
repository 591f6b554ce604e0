// The Windows build's window system errors: none to watch. Another program cannot destroy a window of the game's
// thread, and a window system that goes away (log-off, shut-down) says so first with WM_ENDSESSION, which
// session_endings.cpp answers by storing the coins.
#include "window_system_errors.h"

void watchWindowSystemErrors(void (*)()) {}

void ignoreWindowSystemErrors() {}
