// The window's scale from the primary monitor's work area and effective DPI.
#include "monitor_scale.h"

#include <windows.h>
#include <shellscalingapi.h>

#include <algorithm>

#include "app/scale_factors.h"
#include "game/layout.h"

namespace {

constexpr int kDefaultDpi = 96;  // Windows' 100 %
// The title bar and frame beyond what the Linux rule allows at 100 %, per 100 % of scaling above it.
constexpr int kTitleBarGrowth = 40;

}  // namespace

int scaleForMonitor(int usableWidth, int usableHeight, int dpi, std::optional<int> forced) {
    const int scaling = std::max(dpi, kDefaultDpi);
    const int wanted = forced ? *forced
                              : std::max(scaleForDisplay(layout::kFormHeight, usableHeight), scaling / kDefaultDpi);
    const int titleBarGrowth = (scaling - kDefaultDpi) * kTitleBarGrowth / kDefaultDpi;
    return std::min(wanted, largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, usableWidth,
                                                 usableHeight - titleBarGrowth));
}

int primaryMonitorScale(std::optional<int> forced) {
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return forced.value_or(1);
    UINT dpiX = kDefaultDpi, dpiY = kDefaultDpi;
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK) dpiY = kDefaultDpi;
    return scaleForMonitor(info.rcWork.right - info.rcWork.left, info.rcWork.bottom - info.rcWork.top,
                           static_cast<int>(dpiY), forced);
}
