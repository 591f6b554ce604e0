// What happens before the window opens: the command line, the display, the launcher's folder, the window's class.
#include "start_up.h"

#include <X11/Xlib.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <span>

#include "app/command_line.h"
#include "launcher_home.h"
#include "video_driver.h"
#include "ui/tell.h"

namespace {

// Started with standard input, output or error closed (some launchers and session managers do that), the next file
// opened would take the number, and a message meant for stderr would go into it: the lock, or one of SDL's X
// connections, which then hung the program for good. Each closed one is opened on /dev/null first.
void openClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDWR);  // the lowest free number: fd
}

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
    openClosedStandardDescriptors();
    const CommandLine command = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1),
                                                stdout, stderr);
    if (command.exitStatus) return command.exitStatus;
    // A start from the desktop's menu has no terminal to read: what stops it is told in a box as well.
    const Telling how = command.fromLauncher ? Telling::LineAndBox : Telling::Line;
    if (!hasDisplay()) {
        tell("there is no display to open the window on; start Plimzo from a desktop session", how);
        return EXIT_FAILURE;
    }
    if (command.fromLauncher) {
        const char* home = std::getenv("HOME");
        const auto where = launcherHome(std::getenv("XDG_DATA_HOME"), home);
        if (const auto* failure = std::get_if<std::string>(&where)) {
            tell(*failure, how);
            return EXIT_FAILURE;
        }
        const LauncherEntry entry = enterLauncherHome(std::get<LauncherHome>(where), home ? home : "");
        if (entry.failure) {
            tell(*entry.failure, how);
            return EXIT_FAILURE;
        }
        if (entry.oldSaveLeft) tell(*entry.oldSaveLeft, how);
    }
    nameWindowClass();
    preferNativeWindow();
    return std::nullopt;
}
