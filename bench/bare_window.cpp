// The floor under the game's start-up time and memory: a bare SDL window of the game's size, drawn once, then idle.
//
// It opens the window the way SdlWindow does (no accelerated framebuffer, the plain window surface, created
// hidden then shown) and fills it with the reel display's dark grey, so that a first-frame timer can watch for
// the same colour in both. No game, no fonts, no pictures.
#include <SDL2/SDL.h>

#include <cstdio>

namespace {

constexpr int kWidth = 152, kHeight = 166;

void present(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 64, 64, 64));
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Plimzo bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_StopTextInput();
    SDL_ShowWindow(window);
    present(window);

    // Like the game, draw again whenever the window system asks, and end on a close or SIGTERM.
    SDL_Event event;
    bool done = false;
    while (!done && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) {
            done = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    done = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    present(window);
                    break;
                default:
                    break;
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
