// The video driver preference: Wayland first where the session has a Wayland display, then X11.
#include "video_driver.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_stdinc.h>

namespace {

bool set(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

// Through XWayland a scaled desktop enlarges the window again, smoothed; a native Wayland window is drawn at the
// output's own pixels. SDL tries the drivers in order, so a Wayland socket that nobody answers falls through to X11.
// A session without a Wayland display is left to SDL's own order, which starts with X11: trying Wayland there first
// would only cost the start a failed connection (and a line on stderr where XDG_RUNTIME_DIR is unset).
// The hint's normal priority leaves the environment's SDL_VIDEODRIVER in charge.
void preferNativeWindow() {
    if (set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
}
