// The program's own box: a window of the game's, drawn with the face baked for boxes, the same on every desktop it
// runs on (an X server with or without a window manager, a Wayland compositor with or without zenity), in any locale.
#pragma once

#include <string>

struct SDL_Window;

// Shows the text under the title and returns once the player has closed the box: its OK button, Return, Escape or
// the window's close. Over a window that shows (transient for it, centred on it) or else centred on the display; the
// text is wrapped to the box, which scrolls when the display cannot hold it all. False, having shown nothing, where
// no such box can open: SDL's video cannot start, draws nowhere, or gives the box nothing to draw on.
bool showOwnBox(const std::string& title, const std::string& text, SDL_Window* over);

// The box over the game's window, or SDL's box over it where the program's own cannot open.
void showOwnBoxOver(SDL_Window& window, const std::string& title, const std::string& text);

// The box titled "Plimzo" with no window under it, or SDL's where the program's own cannot open.
void showOwnMessageBox(const std::string& text);
