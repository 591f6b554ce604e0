// The whole-number enlargement of the window on Windows, from the monitor's size and its scaling (DPI).
#pragma once

#include <optional>

// The factor for a monitor whose work area (the screen less the taskbar) is usableWidth x usableHeight physical
// pixels at dpi dots per inch: the larger of the Linux rule (a third of the usable height) and the whole part of
// the monitor's own scaling (dpi / 96), or the factor forced; in every case cut down to what fits the work area
// with the title bar, which grows with the scaling. Never below 1.
int scaleForMonitor(int usableWidth, int usableHeight, int dpi, std::optional<int> forced);

// The same for the primary monitor, where the window opens.
int primaryMonitorScale(std::optional<int> forced);
