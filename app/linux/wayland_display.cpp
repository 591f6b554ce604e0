// Whether the session's Wayland compositor answers, asked before SDL starts.
#include "wayland_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The socket's path, or nothing when the variables cannot name one.
std::string waylandSocketPath() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (!display || !*display) return {};
    if (*display == '/') return display;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    return std::string(runtime) + "/" + display;
}

}  // namespace

// Only a connection tells a live compositor from a socket file it left behind when it was killed. The compositor sees
// a client come and go, as it does for any program that gives up at once.
bool waylandDisplayAnswers() {
    const std::string path = waylandSocketPath();
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    const bool answers = ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(connection);
    return answers;
}
