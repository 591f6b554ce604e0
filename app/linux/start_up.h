// What happens before the window opens: the command line, the display, the launcher's folder, the window's class.
#pragma once

#include <optional>

// Nothing when the game is to start; otherwise the status to end with at once (help, the version, a bad argument,
// no display, no launcher folder), its message already printed.
std::optional<int> startUp(int argc, const char* const* argv);
