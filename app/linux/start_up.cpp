// What happens before the window opens: the command line, the display, the launcher's folder, the window's class.
#include "start_up.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstdio>
#include <span>

#include "app/command_line.h"
#include "launcher_home.h"
#include "ui/tell.h"

namespace {

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Checked before SDL starts, so that its back ends print nothing of their own. SDL_VIDEODRIVER names a driver
// explicitly (tests, a console) and Wayland sessions name their display; an X display is tried, since a DISPLAY
// left over from another session (over ssh, say) names a server that is gone.
bool hasDisplay() {
    if (set("SDL_VIDEODRIVER") || set("WAYLAND_DISPLAY")) return true;
    if (!set("DISPLAY")) return false;
    Display* display = XOpenDisplay(nullptr);
    if (display) XCloseDisplay(display);
    return display != nullptr;
}

// The window's WM_CLASS and Wayland app id, read by SDL 2 from these variables when it starts: docks match them
// with the launcher's StartupWMClass to group the window with it and show its icon.
void nameWindowClass() {
    setenv("SDL_VIDEO_X11_WMCLASS", "io.plimzo.Plimzo", 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "io.plimzo.Plimzo", 1);
}

}  // namespace

std::optional<int> startUp(int argc, const char* const* argv) {
    const CommandLine command = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1),
                                                stdout, stderr);
    if (command.exitStatus) return command.exitStatus;
    if (!hasDisplay()) {
        tell("there is no display to open the window on; start Plimzo from a desktop session");
        return EXIT_FAILURE;
    }
    if (command.fromLauncher) {
        const char* home = std::getenv("HOME");
        const auto folder = launcherHome(std::getenv("XDG_DATA_HOME"), home);
        if (!folder) {
            tell("HOME is not set, so there is no folder to keep the save in");
            return EXIT_FAILURE;
        }
        if (const auto failure = enterLauncherHome(*folder, home ? home : "", stderr)) {
            tell(*failure);
            return EXIT_FAILURE;
        }
    }
    nameWindowClass();
    return std::nullopt;
}
