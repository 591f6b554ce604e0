// The whole-number enlargement the window is shown at, which its front end chooses: where a point of the enlarged
// window lies in the game's pixels, and the nearest-neighbour copy that applies it.
#pragma once

#include <SDL2/SDL_surface.h>

#include "game/layout.h"

// An output's scale in 120ths of a device pixel per logical pixel, as Wayland counts fractional scales: 120 is an
// unscaled output, 180 is 150 %, 240 is 200 %.
inline constexpr int kUnscaledOutput = 120;

// Where a point of the enlarged window lies in the game's own pixels: floor division, so that points left of or
// above the window stay outside it.
int toGamePixel(int windowCoordinate, int scale);

// Copies the area of source into target with every source pixel an exact scale x scale block, at scale times its
// place. Both are 32 bits a pixel in the same format; target is at least scale times the source in each direction,
// and the area lies within the source.
void enlarge(const SDL_Surface& source, SDL_Surface& target, int scale, const Box& area);
