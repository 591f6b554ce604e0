// Times a window program from its start to its first frame on the X screen, and reads its peak memory.
//
// Usage: first_frame [--probe X Y R G B] [--hold MS] [--timeout MS] -- PROGRAM [ARGS...]
// Prints one line:  ok MAP_MS FRAME_MS MAXRSS_KIB HWM_KIB PRIVATE_KIB   (or "fail REASON")
//   MAP_MS     from the exec to the MapNotify of the program's top-level window (found by its _NET_WM_PID)
//   FRAME_MS   from the exec to the moment the probe pixel of that window's client area shows the colour R G B
//              (default: pixel 60,70, inside the reel display, dark grey 64 64 64)
//   MAXRSS_KIB the peak resident set of the program as wait4 reports it after a SIGTERM ends it
//   HWM_KIB    /proc/PID/status VmHWM just before the SIGTERM, a cross-check of the one above
//   PRIVATE_KIB the memory only the program holds then: /proc/PID/smaps_rollup's private pages, clean and dirty
//              (shared libraries' pages that no other process maps count too, as they would be freed with it)
// The program is forked first, while this process is still small, and held on a pipe until the display is
// watched; the clock starts when it is let go, just before its exec. It runs in the current directory.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows come and go under us (the window manager's frames, a program's helper windows); a request about one
// that has gone is simply answered with nothing.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

long ownerPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The colour of one pixel of a window, as 8-bit channels; false while the window cannot be read.
bool pixelAt(Display* display, Window window, int x, int y, int rgb[3]) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int c = 0; c < 3; ++c) {
        const unsigned long mask = masks[c];
        if (!mask) {
            rgb[c] = -1;
            continue;
        }
        const int shift = __builtin_ctzl(mask);
        const unsigned long top = mask >> shift;
        rgb[c] = static_cast<int>(((pixel & mask) >> shift) * 255 / top);
    }
    XDestroyImage(image);
    return true;
}

// The sum of the fields named by prefixes in /proc/PID/FILE, in KiB; -1 when the file cannot be read.
long procKib(pid_t pid, const char* file, std::initializer_list<std::string_view> prefixes) {
    std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
    if (!lines) return -1;
    long kib = 0;
    std::string line;
    while (std::getline(lines, line))
        for (const std::string_view prefix : prefixes)
            if (line.starts_with(prefix)) kib += std::atol(line.c_str() + prefix.size());
    return kib;
}

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: first_frame [--probe X Y R G B] [--hold MS] [--timeout MS] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int probeX = 60, probeY = 70, want[3] = {64, 64, 64};
    int holdMs = 300, timeoutMs = 15000;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--probe" && i + 5 < argc) {
            probeX = std::atoi(argv[++i]);
            probeY = std::atoi(argv[++i]);
            for (int& c : want) c = std::atoi(argv[++i]);
        } else if (arg == "--hold" && i + 1 < argc) {
            holdMs = std::atoi(argv[++i]);
        } else if (arg == "--timeout" && i + 1 < argc) {
            timeoutMs = std::atoi(argv[++i]);
        } else {
            usage();
        }
    }
    if (i >= argc) usage();
    char** command = argv + i;

    // Forked before the display connection exists, so the child's size before its exec stays tiny.
    int gate[2];
    if (pipe(gate) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        close(gate[1]);
        char go = 0;
        if (read(gate[0], &go, 1) != 1) _exit(126);
        close(gate[0]);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    close(gate[0]);

    const auto giveUp = [&](const char* why) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::printf("fail %s\n", why);
        return 1;
    };

    Display* display = XOpenDisplay(nullptr);
    if (!display) return giveUp("no-display");
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);

    const auto start = Clock::now();
    if (write(gate[1], "g", 1) != 1) return giveUp("gate");
    close(gate[1]);

    std::vector<Window> candidates;
    Window client = 0;
    double mapMs = -1, frameMs = -1;
    const int fd = ConnectionNumber(display);
    const auto claim = [&](Window window) {
        if (!client && ownerPid(display, window, pidAtom) == child) {
            client = window;
            mapMs = msSince(start);
        }
    };
    while (frameMs < 0) {
        if (msSince(start) > timeoutMs) return giveUp("timeout");
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::printf("fail exited\n");
            return 1;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const Window window = event.xcreatewindow.window;
                XSelectInput(display, window, StructureNotifyMask);
                candidates.push_back(window);
                // Mapped before we started listening to it: take it now, a little late rather than never.
                if (isViewable(display, window)) claim(window);
            } else if (event.type == MapNotify &&
                       std::find(candidates.begin(), candidates.end(), event.xmap.window) != candidates.end()) {
                claim(event.xmap.window);
            }
        }
        if (client) {
            int rgb[3];
            if (pixelAt(display, client, probeX, probeY, rgb) && rgb[0] == want[0] && rgb[1] == want[1] &&
                rgb[2] == want[2]) {
                frameMs = msSince(start);
                break;
            }
        }
        // Half a millisecond between looks at the screen, or sooner when the server has news.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval pause{0, 500};
        select(fd + 1, &readable, nullptr, nullptr, &pause);
    }

    usleep(static_cast<useconds_t>(holdMs) * 1000);
    const long hwm = procKib(child, "status", {"VmHWM:"});
    const long privateKib = procKib(child, "smaps_rollup", {"Private_Clean:", "Private_Dirty:"});
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    // The program stores its coins and closes; one that hangs is not waited for forever.
    for (int tries = 0; tries < 1000; ++tries) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) {
            XCloseDisplay(display);
            std::printf("ok %.1f %.1f %ld %ld %ld\n", mapMs, frameMs, usage.ru_maxrss, hwm, privateKib);
            return 0;
        }
        usleep(10000);
    }
    return giveUp("no-exit");
}
