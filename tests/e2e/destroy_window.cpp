// Destroys another client's window, as a misbehaving X client would, for the end-to-end scripts.
// Usage: destroy_window WINDOW_ID (decimal or 0x hexadecimal). Exit status 0 once the X server has done it.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long id = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (id == 0 || *end != '\0') {
        std::fprintf(stderr, "usage: destroy_window WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "destroy_window: cannot open the display\n");
        return 1;
    }
    XDestroyWindow(display, id);
    // XSync waits for the server's answer; a BadWindow there goes to Xlib's default handler, which says so and exits.
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
