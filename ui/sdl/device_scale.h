// The window's factor on a scaled output: every game pixel a whole number of the screen's own device pixels.
#pragma once

// An output's scale in 120ths of a device pixel per logical pixel, as Wayland counts fractional scales: 120 is an
// unscaled output, 180 is 150 %, 240 is 200 %.
inline constexpr int kUnscaledOutput = 120;

// The factor, in logical pixels per game pixel, for a window of the given height on an output of that scale: the
// largest at which the window fills at most a third of the usable height (both in logical pixels) and each game
// pixel is a whole number of device pixels (at 150 % an even factor, at 100 %, 200 % and 300 % any), never below
// the smallest such factor. An output whose scale no factor up to kMaxScale suits gets the factor of an unscaled one.
int scaleInWholeDevicePixels(int windowHeight, int usableHeight, int outputScale);
