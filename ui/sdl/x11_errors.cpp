// The X error handlers: a failure of the window system while the game runs stores the coins before the end.
#include "window_system_errors.h"

#include <X11/Xlib.h>

namespace {

void (*lost)() = nullptr;
bool closing = false;

// Neither handler may return into Xlib usefully: after a lost connection Xlib would end the process itself, and a
// window destroyed under the game leaves nothing to draw on. windowLost stores the coins and ends the program.
void endWithTheCoinsStored() {
    if (closing || !lost) return;
    closing = true;
    lost();
}

int onProtocolError(Display*, XErrorEvent*) {
    endWithTheCoinsStored();
    return 0;  // only once closing: SDL's wake-up connection may still complain while the window is torn down
}

int onConnectionLost(Display*) {
    endWithTheCoinsStored();
    return 0;  // already closing: Xlib ends the process
}

}  // namespace

// SDL 2.26 wakes a waiting event loop by sending an event to the window over a second X connection. When the window
// is destroyed while such a wake-up is still in flight, closing that connection meets a BadWindow error; that one
// must not turn a clean close into a failure, hence `closing`. SDL puts back the handler it found before it closes
// its connections, which is why ours must be there before SDL starts.
void watchWindowSystemErrors(void (*windowLost)()) {
    lost = windowLost;
    XSetErrorHandler(onProtocolError);
    XSetIOErrorHandler(onConnectionLost);
}

void ignoreWindowSystemErrors() { closing = true; }
