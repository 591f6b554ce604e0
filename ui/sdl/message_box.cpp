// The message box, through SDL, which opens one on the desktop even before or after the game's window.
#include "message_box.h"

#include <SDL2/SDL.h>

void showMessageBox(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Plimzo", text.c_str(), nullptr);
}
