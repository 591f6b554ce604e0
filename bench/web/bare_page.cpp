// The floor under the browser game: a bare SDL page of the game's size, filled with one colour, waking every 50 ms.
//
// It draws the way the desktop window does (no accelerated framebuffer, the plain window surface), which SDL's
// Emscripten driver copies into a 2D canvas with putImageData. The loop yields to the browser through
// emscripten_sleep (Asyncify), as a game loop written for the desktop would once ported. No game, no fonts.
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

constexpr int kWidth = 152, kHeight = 166;
// The reel display's dark grey, the colour bench/bare_window.cpp fills with, so both floors draw the same.
constexpr Uint8 kGrey = 64;
constexpr unsigned kFrameMs = 50;

void present(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kGrey, kGrey, kGrey));
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Plimzo bare page", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, 0);
    if (!window) {
        std::fprintf(stderr, "bare_page: %s\n", SDL_GetError());
        return 1;
    }
    present(window);
    // The page never ends: a browser tab has no quit, and returning would stop the loop the game will need.
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        emscripten_sleep(kFrameMs);
        present(window);
    }
}
