// The whole-number enlargement of the window on Linux, from the display's usable area and the output's scale.
#pragma once

#include <optional>

// The factor, in logical pixels per game pixel, for a window of the given height on an output of that scale (in
// 120ths, kUnscaledOutput for an unscaled one): the largest at which the window fills at most a third of the usable
// height (both in logical pixels) and each game pixel is a whole number of device pixels (at 150 % an even factor,
// at 100 %, 200 % and 300 % any), never below the smallest such factor. An output whose scale no factor up to
// kMaxScale suits gets the factor of an unscaled one.
int scaleInWholeDevicePixels(int windowHeight, int usableHeight, int outputScale);

// The factor for a display whose usable area (the screen less its panels and docks) is usableWidth x usableHeight,
// on an output of that scale: the factor forced, cut down to what fits that area with the window manager's title
// bar, or else the whole-device-pixel choice above for the window's height. Never below 1.
int scaleForUsableArea(std::optional<int> forced, int usableWidth, int usableHeight, int outputScale);

// The same for the first display, where the window opens, as SDL reports it (so asked for once SDL's video is up),
// with the factor PLIMZO_SCALE forces; the factor forced, or 1, when SDL cannot tell.
int firstDisplayScale(int outputScale);
