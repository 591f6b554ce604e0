// The whole-number enlargement the window is shown at, and the nearest-neighbour copy that applies it.
#pragma once

#include <SDL2/SDL_surface.h>

#include <optional>

#include "game/layout.h"

inline constexpr int kMaxScale = 8;

// The factor the player's environment asks for through PLIMZO_SCALE: a whole number 1 to 8, nothing otherwise.
std::optional<int> forcedScale(const char* value);

// The largest factor at which a window of the given height fills at most a third of the display's usable height;
// never below 1, never above kMaxScale.
int scaleForDisplay(int windowHeight, int usableHeight);

// The largest factor at which the whole window, its title bar included, fits the display's usable area: a factor
// the player forces is cut down to it, so that the title bar and the start button never end up off screen.
// Never below 1.
int largestScaleThatFits(int windowWidth, int windowHeight, int usableWidth, int usableHeight);

// Where a point of the enlarged window lies in the game's own pixels: floor division, so that points left of or
// above the window stay outside it.
int toGamePixel(int windowCoordinate, int scale);

// Copies the area of source into target with every source pixel an exact scale x scale block, at scale times its
// place. Both are 32 bits a pixel in the same format; target is at least scale times the source in each direction,
// and the area lies within the source.
void enlarge(const SDL_Surface& source, SDL_Surface& target, int scale, const Box& area);
