// What happens before the window opens: the command line, the display, the launcher's folder, the window's class.
#include "start_up.h"

#include <X11/Xlib.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "launcher_home.h"
#include "video_driver.h"
#include "wayland_display.h"
#include "ui/endings.h"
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

// Checked before SDL starts, so that its back ends print nothing of their own: nothing when there is no display,
// otherwise the X connection the check made, if any. SDL_VIDEODRIVER names a driver explicitly (tests, a console) and
// WAYLAND_SOCKET hands over a connection already made. A Wayland display and an X display are tried, since a
// WAYLAND_DISPLAY or DISPLAY left over from another session (over ssh, say) names a compositor or server that is gone.
// The X connection is held until the program ends: on an X server with no other client (an xinit or kiosk session
// without a window manager, an Xvfb) its close would make the server reset just as SDL connects, and a client
// connecting in that moment is refused. Held, it also keeps the server from resetting when SDL lets go at the end,
// before a message box connects.
std::optional<HeldDisplay> connectToDisplay() {
    if (set("SDL_VIDEODRIVER") || set("WAYLAND_SOCKET") || waylandDisplayAnswers()) return HeldDisplay();
    if (!set("DISPLAY")) return std::nullopt;
    HeldDisplay display(XOpenDisplay(nullptr));
    if (!display) return std::nullopt;
    return display;
}

// The window's WM_CLASS and Wayland app id, read by SDL 2 from these variables when it starts: docks match them
// with the launcher's StartupWMClass to group the window with it and show its icon.
void nameWindowClass() {
    setenv("SDL_VIDEO_X11_WMCLASS", "io.plimzo.Plimzo", 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "io.plimzo.Plimzo", 1);
}

}  // namespace

void CloseDisplay::operator()(_XDisplay* display) const { XCloseDisplay(display); }

StartUp startUp(int argc, const char* const* argv) {
    openClosedStandardDescriptors();
    // Before anything is said: --help, the sentences and How to play are in the player's language.
    useCatalogue(catalogueFor(languagesOfTheEnvironment(std::getenv), kCatalogues));
    const CommandLine command = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1),
                                                stdout, stderr);
    if (command.exitStatus) return {.exitStatus = command.exitStatus};
    // A start from the desktop's menu has no terminal to read: what stops it is told in a box as well. No game runs
    // yet, so whatever ends the program ends it at once, box and all (SDL's box on X is a child process of its own,
    // which a kill of the program alone would leave on the screen), as a failure: the box says something failed.
    const Telling how = command.fromLauncher ? Telling::LineAndBox : Telling::Line;
    endAtOnceOnEndings(EXIT_FAILURE);
    std::optional<HeldDisplay> display = connectToDisplay();
    if (!display) {
        tell(std::string(translated("there is no display to open the window on; start Plimzo from a desktop session")),
             how);
        return {.exitStatus = EXIT_FAILURE};
    }
    if (command.fromLauncher) {
        const char* home = std::getenv("HOME");
        const auto where = launcherHome(std::getenv("XDG_DATA_HOME"), home);
        if (const auto* failure = std::get_if<std::string>(&where)) {
            tell(*failure, how);
            return {.exitStatus = EXIT_FAILURE};
        }
        const LauncherEntry entry = enterLauncherHome(std::get<LauncherHome>(where), home ? home : "");
        if (entry.failure) {
            tell(*entry.failure, how);
            return {.exitStatus = EXIT_FAILURE};
        }
        if (entry.oldSaveLeft) tell(*entry.oldSaveLeft, how);
    }
    nameWindowClass();
    preferNativeWindow();
    return {.display = std::move(*display)};
}
