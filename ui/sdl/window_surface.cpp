// The per-driver choice between SDL's plain window surface and its renderer.
#include "window_surface.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_video.h>

#include <algorithm>

bool videoDriverIsOneOf(std::initializer_list<const char*> names) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver &&
           std::any_of(names.begin(), names.end(), [driver](const char* name) { return SDL_strcmp(driver, name) == 0; });
}

bool videoDriverDrawsNowhere() { return videoDriverIsOneOf({"offscreen", "dummy"}); }

Uint32 prepareWindowSurface() {
    // The drivers of SDL 2.26 with a window surface of their own. Left to itself, SDL there goes through a software
    // OpenGL renderer: several times the memory and a slower first frame, for a 152 x 166 picture. SDL reads the hint
    // at the first window surface, so it can wait until the driver is known.
    if (videoDriverIsOneOf({"x11", "windows", "emscripten", "offscreen", "dummy"})) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The plain surfaces keep their size: the page's canvas would grow by the device pixel ratio under the
        // page's own enlargement, and X11 and Windows have no such scale.
        return 0;
    }
    // Every other driver (Wayland's) gives a window surface only through SDL's renderer, and none at all with that
    // path turned off. The renderer enlarges the surface to the output's device pixels: by whole blocks, never
    // smoothed, and on a scaled output into a buffer of the output's own pixels rather than the compositor's
    // smoothed enlargement of it.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "nearest", SDL_HINT_OVERRIDE);
    return SDL_WINDOW_ALLOW_HIGHDPI;
}
