// The video driver preference: Wayland first, then X11.
#include "video_driver.h"

#include <SDL2/SDL_hints.h>

// Through XWayland a scaled desktop enlarges the window again, smoothed; a native Wayland window is drawn at the
// output's own pixels. SDL tries the drivers in order, so a Wayland socket that nobody answers falls through to X11.
// The hint's normal priority leaves the environment's SDL_VIDEODRIVER in charge.
void preferNativeWindow() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11"); }
