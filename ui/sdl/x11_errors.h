// Silencing the X server's complaints once the window is being torn down.
#pragma once

// Puts the process's X error handler in place; call before SDL opens its display, so that SDL's own handler,
// which passes errors on to the one it found, ends up passing them here.
void watchWindowSystemErrors();

// Makes X protocol errors harmless from now on. Call only on the way out, when nothing of the window matters.
void ignoreWindowSystemErrors();
