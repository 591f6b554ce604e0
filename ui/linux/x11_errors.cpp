// The X error handlers: a failure of the window system while the game runs stores the coins before the end.
#include "x11_errors.h"

#include <X11/Xlib.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "language/translation.h"
#include "ui/tell.h"

namespace {

EndingAnswers* answers = nullptr;
bool closing = false;
// SDL shows its box from a child process of its own, which inherits these handlers: a failure there is the box's
// alone, and the game learns of its own on its own connection. The child must neither store nor tell.
bool inBoxChild = false;

// Neither handler may return into Xlib usefully: after a lost connection Xlib would end the process itself, and a
// window destroyed under the game leaves nothing to draw on. So the coins are stored as a close would store them,
// and the program ends at once.
void endWithTheCoinsStored() {
    if (closing || !answers) return;
    closing = true;
    tell(std::string(translated("the window was closed by the window system; the coins of this moment are stored")));
    answers->storeNow();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

int onProtocolError(Display*, XErrorEvent*) {
    if (!inBoxChild) endWithTheCoinsStored();
    // Only once closing (SDL's wake-up connection may still complain while the window is torn down), or in the box.
    return 0;
}

int onConnectionLost(Display*) {
    if (inBoxChild) _exit(EXIT_FAILURE);  // without the program's exit handlers, as SDL's child always ends
    endWithTheCoinsStored();
    return 0;  // already closing: Xlib ends the process
}

}  // namespace

// SDL 2.26 wakes a waiting event loop by sending an event to the window over a second X connection. When the window
// is destroyed while such a wake-up is still in flight, closing that connection meets a BadWindow error; that one
// must not turn a clean close into a failure, hence `closing`. SDL puts back the handler it found before it closes
// its connections, which is why ours must be there before SDL starts.
void storeOnWindowSystemFailure(EndingAnswers& answered) {
    static const int childKnowsItself = pthread_atfork(nullptr, nullptr, [] { inBoxChild = true; });
    (void)childKnowsItself;
    answers = &answered;
    closing = false;
    XSetErrorHandler(onProtocolError);
    XSetIOErrorHandler(onConnectionLost);
}

void ignoreWindowSystemErrors() { closing = true; }
