// The X connection SDL's window lives on, from SDL's window-manager info.
#include "x11_display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

Display* x11Display(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}
