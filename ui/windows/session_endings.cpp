// Console control events become SDL's quit event; WM_ENDSESSION is caught in front of SDL's window procedure.
#include "session_endings.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::function<void()> storeCoinsNow;
WNDPROC sdlWindowProcedure = nullptr;

void postQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);  // after the window is gone this does nothing
}

// Runs on a thread of its own that Windows starts for each event.
BOOL WINAPI onConsoleEvent(DWORD event) {
    postQuit();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // Returning from these lets Windows end the process at once; waiting keeps it alive (for up to five seconds)
    // while the game's thread stores the coins and returns from main, which ends the process.
    Sleep(INFINITE);
    return TRUE;
}

LRESULT CALLBACK beforeSdl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) return TRUE;
    if (message == WM_ENDSESSION && wParam) {
        std::fputs("Plimzo: the session is ending; the coins of this moment are stored\n", stderr);
        if (storeCoinsNow) storeCoinsNow();
        std::fflush(nullptr);
        ExitProcess(EXIT_SUCCESS);
    }
    return CallWindowProcW(sdlWindowProcedure, window, message, wParam, lParam);
}

// SDL queues the shown event from inside its own message handling, on the game's thread: the window exists.
int catchWindowMessages(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN || sdlWindowProcedure)
        return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(event->window.windowID), &info) && info.subsystem == SDL_SYSWM_WINDOWS)
        sdlWindowProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(info.info.win.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(beforeSdl)));
    return 0;
}

}  // namespace

void closeOnConsoleEndings() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

void storeAtSessionEnd(std::function<void()> storeNow) {
    storeCoinsNow = std::move(storeNow);
    SDL_AddEventWatch(catchWindowMessages, nullptr);
}
