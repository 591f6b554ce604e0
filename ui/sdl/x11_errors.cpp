// Silencing the X server's complaints once the window is being torn down.
#include "x11_errors.h"

#include <X11/Xlib.h>

namespace {

XErrorHandler xlibDefault = nullptr;
bool closing = false;

int handle(Display* display, XErrorEvent* error) {
    if (closing || !xlibDefault) return 0;
    return xlibDefault(display, error);  // while the game runs, an X error ends it as it always would
}

}  // namespace

// SDL 2.26 wakes a waiting event loop by sending an event to the window over a second X connection. When the window
// is destroyed while such a wake-up is still in flight, closing that connection meets a BadWindow error, and Xlib's
// default handler ends the process with status 1, after the coins were stored but before SDL has finished. SDL puts
// back the handler it found before it closes its connections, which is why ours must be there before SDL starts.
void watchWindowSystemErrors() {
    if (!xlibDefault) xlibDefault = XSetErrorHandler(handle);
}

void ignoreWindowSystemErrors() { closing = true; }
