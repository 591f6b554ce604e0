// The factor the player forces, and the measures of a display's usable area the front ends choose theirs by.
#include "scale_factors.h"

#include <algorithm>
#include <string_view>

std::optional<int> forcedScale(const char* value) {
    if (!value) return std::nullopt;
    const std::string_view text(value);
    // One digit only: "03", "+2", " 2" or "2x" are typing mistakes, not requests.
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return std::nullopt;
    return text[0] - '0';
}

int scaleForDisplay(int windowHeight, int usableHeight) {
    if (windowHeight <= 0) return 1;
    return std::clamp(usableHeight / 3 / windowHeight, 1, kMaxScale);
}

// Room kept for the window manager's title bar and frame, which the window's own size does not include.
constexpr int kDecorationAllowance = 40;

int largestScaleThatFits(int windowWidth, int windowHeight, int usableWidth, int usableHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return 1;
    const int fits = std::min(usableWidth / windowWidth, (usableHeight - kDecorationAllowance) / windowHeight);
    return std::clamp(fits, 1, kMaxScale);
}
