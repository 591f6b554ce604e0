// A message to the player in SDL's box: the desktop's own on Windows, where screen readers read it and it wraps its
// text itself.
#pragma once

#include <string>

struct SDL_Window;

// Shows the text under the title "Plimzo" and waits for the player to dismiss it; needs no open window.
void showMessageBox(const std::string& text);

// Shows the text under the title in a box owned by the window, to be read rather than warned of, and waits for the
// player to dismiss it; the platform keeps the window from taking clicks or closing meanwhile, or defers them.
void showMessageBoxOver(SDL_Window& window, const std::string& title, const std::string& text);
