// Silencing the X server's complaints once the window is being torn down.
#include "x11_errors.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

namespace {

int ignore(Display*, XErrorEvent*) { return 0; }

}  // namespace

// SDL 2.26 wakes a waiting event loop by sending an event to the window over a second X connection. When the window
// is destroyed while such a wake-up is still in flight, closing that connection meets a BadWindow error, and Xlib's
// default handler ends the process with status 1, after the coins were stored but before SDL has finished. The
// handler is the process's own, so it is set only here, on the way out.
void ignoreWindowSystemErrors() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcmp(driver, "x11") == 0) XSetErrorHandler(ignore);
}
