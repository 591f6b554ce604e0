// Whether the session's Wayland compositor answers, asked before SDL starts.
#pragma once

// True when WAYLAND_DISPLAY names a socket that takes a connection: a path, or a name in XDG_RUNTIME_DIR, as
// libwayland reads it. A name where there is nothing, or a socket left behind by a compositor that has gone, is no
// display.
bool waylandDisplayAnswers();
