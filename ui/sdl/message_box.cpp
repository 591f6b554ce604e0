// The message boxes, through SDL, which opens one on the desktop even before or after the game's window, or over it.
#include "message_box.h"

#include <SDL2/SDL.h>

void showMessageBox(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Plimzo", text.c_str(), nullptr);
}

void showMessageBoxOver(SDL_Window& window, const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), &window);
}
