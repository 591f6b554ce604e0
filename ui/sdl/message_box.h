// A message to the player in a box of the desktop's own.
#pragma once

#include <string>

struct SDL_Window;

// Shows the text under the title "Plimzo" and waits for the player to dismiss it; needs no open window.
void showMessageBox(const std::string& text);

// Shows the text under the title in a box owned by the window, to be read rather than warned of, and waits for the
// player to dismiss it; the platform keeps the window from taking clicks or closing meanwhile, or defers them.
void showMessageBoxOver(SDL_Window& window, const std::string& title, const std::string& text);

// Whether a screen reader can read the boxes: SDL draws its own on X11 with the server's core fonts, which no
// accessibility interface sees; Windows' boxes, and zenity's GTK dialogs (SDL's boxes on Wayland), are read.
bool screenReadersReadBoxes();
