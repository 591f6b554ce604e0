// How a window's surface reaches the screen on SDL's video drivers: the rule the game's window and the benchmarks'
// bare window share, so that both present the same way.
#pragma once

#include <SDL2/SDL_stdinc.h>

#include <initializer_list>

// Whether the video driver SDL_Init chose is one of these.
bool videoDriverIsOneOf(std::initializer_list<const char*> names);

// Whether the video driver is one of SDL's that draw nowhere (offscreen, dummy): for whoever asks for them by name.
bool videoDriverDrawsNowhere();

// Called once SDL_Init has chosen the video driver and before the first window: tells SDL how to present the window
// surface on that driver, and gives the flags SDL_CreateWindow needs besides the window's own for it.
Uint32 prepareWindowSurface();
