// WM_ENDSESSION is caught in front of SDL's window procedure, which would only pass it on.
#include "session_end.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "language/translation.h"

namespace {

EndingAnswers* watching = nullptr;
HWND subclassed = nullptr;
WNDPROC sdlWindowProcedure = nullptr;

LRESULT CALLBACK beforeSdl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (watching && message == WM_QUERYENDSESSION) return TRUE;
    if (watching && message == WM_ENDSESSION && wParam) {
        std::fprintf(stderr, "Plimzo: %s\n",
                     translated("the session is ending; the coins of this moment are stored").data());
        watching->storeNow();
        std::fflush(nullptr);
        ExitProcess(EXIT_SUCCESS);
    }
    return CallWindowProcW(sdlWindowProcedure, window, message, wParam, lParam);
}

// SDL queues the shown event from inside its own message handling, on the game's thread: the window exists.
int catchWindowMessages(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN || subclassed) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(event->window.windowID), &info) ||
        info.subsystem != SDL_SYSWM_WINDOWS)
        return 0;
    subclassed = info.info.win.window;
    sdlWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(subclassed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(beforeSdl)));
    return 0;
}

}  // namespace

void storeAtSessionEnd(EndingAnswers& answers) {
    watching = &answers;
    SDL_AddEventWatch(catchWindowMessages, nullptr);
}

void ignoreSessionEnd() {
    watching = nullptr;
    SDL_DelEventWatch(catchWindowMessages, nullptr);
    if (subclassed) SetWindowLongPtrW(subclassed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sdlWindowProcedure));
    subclassed = nullptr;
}
