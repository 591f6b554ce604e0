// The start keys held down, as the X server has the keyboard.
#include <X11/keysym.h>

#include <array>

#include "ui/sdl/held_keys.h"
#include "x11_display.h"

bool startKeyHeld(SDL_Window& window) {
    Display* display = x11Display(window);
    if (!display) return false;  // another video driver: SDL's own view is all there is
    char keys[32];
    XQueryKeymap(display, keys);
    for (const KeySym key : std::array<KeySym, 3>{XK_Return, XK_KP_Enter, XK_space}) {
        const KeyCode code = XKeysymToKeycode(display, key);
        if (code != 0 && (keys[code / 8] >> (code % 8)) & 1) return true;
    }
    return false;
}
