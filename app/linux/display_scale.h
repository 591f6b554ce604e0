// The whole-number enlargement of the window on Linux, from the display's usable area.
#pragma once

#include <optional>

// The factor for a display whose usable area (the screen less its panels and docks) is usableWidth x usableHeight:
// the factor forced, cut down to what fits that area with the window manager's title bar, or else the largest that
// keeps the window within a third of the usable height. Never below 1.
int scaleForUsableArea(std::optional<int> forced, int usableWidth, int usableHeight);

// The same for the first display, where the window opens, as SDL reports it (so asked for once SDL's video is up),
// with the factor PLIMZO_SCALE forces; the factor forced, or 1, when SDL cannot tell.
int firstDisplayScale();
