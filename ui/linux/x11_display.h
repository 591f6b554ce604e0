// The X connection under SDL's window, for the few things SDL does not do itself.
#pragma once

#include <X11/Xlib.h>

struct SDL_Window;

// The window's X display; nothing when SDL runs on another video driver (Wayland's, say).
Display* x11Display(SDL_Window& window);
