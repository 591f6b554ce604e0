// What happens before the window opens: the command line, the display, the launcher's folder, the window's class.
#pragma once

#include <memory>
#include <optional>

struct _XDisplay;  // Xlib's Display
struct CloseDisplay {
    void operator()(_XDisplay* display) const;
};
// The display check's X connection, when it made one (start_up.cpp says why it is held).
using HeldDisplay = std::unique_ptr<_XDisplay, CloseDisplay>;

struct StartUp {
    // The status to end with at once (help, the version, a bad argument, no display, no launcher folder), its message
    // already printed; nothing when the game is to start.
    std::optional<int> exitStatus = std::nullopt;
    // Kept for as long as the program runs.
    HeldDisplay display = nullptr;
};

StartUp startUp(int argc, const char* const* argv);
