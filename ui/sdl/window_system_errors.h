// What the window does when its window system fails it: store the coins and end, or stay quiet once it is closing.
#pragma once

// On the desktop these are X11's error handlers (x11_errors.cpp); a page's canvas has no window system that can fail
// under the game, so the browser build watches nothing (ui/web/window_system_errors.cpp).

// Puts the process's X error handlers in place; call before SDL opens its display, so that SDL's own handler,
// which passes errors on to the one it found, ends up passing them here. From then on, a protocol error (another
// client destroyed the window, say) or a lost connection (xkill, the server gone) runs windowLost, which must
// store the coins and must not return; it runs at most once.
void watchWindowSystemErrors(void (*windowLost)());

// Makes X errors harmless from now on. Call only on the way out, when nothing of the window matters.
void ignoreWindowSystemErrors();
