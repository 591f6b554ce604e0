// The whole-number factors a desktop front end enlarges the window by: the one the player forces through
// PLIMZO_SCALE, and the two measures of a display's usable area that Linux's rule is made of and Windows' builds on.
#pragma once

#include <optional>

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
