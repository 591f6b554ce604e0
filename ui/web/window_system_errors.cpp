// The browser build's window system errors: none. The page's canvas cannot be destroyed under the game nor its
// connection lost, so there is nothing to watch; a closed tab ends the page without asking (the coins are stored as
// they change, see app/web/main.cpp).
#include "window_system_errors.h"

void watchWindowSystemErrors(void (*)()) {}

void ignoreWindowSystemErrors() {}
