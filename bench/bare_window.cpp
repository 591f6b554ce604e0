// The floor under the game's start-up time and memory: a bare SDL window of the game's size, drawn once, then idle.
// With PLIMZO_BENCH_SHOW_FRAMES=1, the floor under a spin's processor time instead: it shows 20 frames a second.
// With PLIMZO_BENCH_FRAMES=N and PLIMZO_BENCH_OUT=FILE as well, the floor under the frame period: it notes the clock
// as each sleep ends and, after N periods, writes them to FILE in microseconds, one a line, and ends.
//
// It opens the window the way SdlWindow does (the window surface presented as the driver needs it, by the game's own
// rule: the plain surface where the driver has one, SDL's renderer at the output's device pixels elsewhere; created
// hidden then shown) and fills it with the reel display's dark grey, so that a first-frame timer can watch for
// the same colour in both. No game, no fonts, no pictures.
#include <SDL2/SDL.h>
#include <time.h>

#include <cstdio>

#include "ui/sdl/window_surface.h"

namespace {

constexpr int kWidth = 152, kHeight = 166;

void present(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 64, 64, 64));
    SDL_UpdateWindowSurface(window);
}

// The ends of the first sleeps, as many as the periods asked for and one more.
struct Wakes {
    timespec* at = nullptr;
    int wanted = 0, taken = 0;
};

void writePeriods(const Wakes& wakes, const char* path) {
    std::FILE* out = std::fopen(path, "w");
    if (!out) return;
    for (int i = 1; i < wakes.taken; ++i) {
        const long long us = (wakes.at[i].tv_sec - wakes.at[i - 1].tv_sec) * 1'000'000LL +
                             (wakes.at[i].tv_nsec - wakes.at[i - 1].tv_nsec) / 1000;
        std::fprintf(out, "%lld\n", us);
    }
    std::fclose(out);
}

// Each frame sleeps once, to the microsecond, until the next 50 ms tick, and presents a single pixel, for which SDL
// waits on the X server's answer: the two wake-ups that no frame can do without. Ends on a close or SIGTERM, or once
// the periods asked for are noted.
void showFrames(SDL_Window* window, Wakes& wakes) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const SDL_Rect pixel{0, 0, 1, 1};
    // The C library's clock, not the C++ one: the floor must not load libstdc++, which the bare window does without.
    timespec tick{};
    clock_gettime(CLOCK_MONOTONIC, &tick);
    for (Uint8 shade = 0;; ++shade) {
        tick.tv_nsec += 50'000'000;
        if (tick.tv_nsec >= 1'000'000'000) {
            tick.tv_nsec -= 1'000'000'000;
            ++tick.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
        if (wakes.wanted > 0) {
            clock_gettime(CLOCK_MONOTONIC, &wakes.at[wakes.taken++]);
            if (wakes.taken > wakes.wanted) return;
        }
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                return;
        SDL_FillRect(surface, &pixel, SDL_MapRGB(surface->format, shade, 64, 64));
        SDL_UpdateWindowSurfaceRects(window, &pixel, 1);
    }
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint32 surfaceFlags = prepareWindowSurface();
    SDL_Window* window = SDL_CreateWindow("Plimzo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, SDL_WINDOW_HIDDEN | surfaceFlags);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_StopTextInput();
    SDL_ShowWindow(window);
    present(window);

    const bool frames = SDL_getenv("PLIMZO_BENCH_SHOW_FRAMES") != nullptr;
    const char* periodsOut = SDL_getenv("PLIMZO_BENCH_OUT");
    const int periodsWanted = SDL_getenv("PLIMZO_BENCH_FRAMES") ? SDL_atoi(SDL_getenv("PLIMZO_BENCH_FRAMES")) : 0;
    Wakes wakes;
    if (frames && periodsOut && periodsWanted > 0) {
        wakes.at = static_cast<timespec*>(SDL_calloc(static_cast<size_t>(periodsWanted) + 1, sizeof(timespec)));
        if (wakes.at) wakes.wanted = periodsWanted;
    }
    if (frames) showFrames(window, wakes);
    if (wakes.wanted > 0) writePeriods(wakes, periodsOut);
    SDL_free(wakes.at);
    // Like the game, draw again whenever the window system asks, and end on a close or SIGTERM.
    SDL_Event event;
    bool done = frames;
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
