// The window's scale on Linux: a third of the usable height in whole device pixels, or the factor forced, within
// what the display holds.
#include "display_scale.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "app/scale_factors.h"
#include "game/layout.h"
#include "ui/sdl/scale.h"

int scaleInWholeDevicePixels(int windowHeight, int usableHeight, int outputScale) {
    const int unscaled = scaleForDisplay(windowHeight, usableHeight);
    if (outputScale <= 0) return unscaled;
    // The factors whose game pixel is a whole number of device pixels are the multiples of this step.
    const int step = kUnscaledOutput / std::gcd(outputScale, kUnscaledOutput);
    if (step > kMaxScale) return unscaled;
    return std::max(step, unscaled - unscaled % step);
}

int scaleForUsableArea(std::optional<int> forced, int usableWidth, int usableHeight, int outputScale) {
    if (forced)
        return std::min(*forced, largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, usableWidth, usableHeight));
    return scaleInWholeDevicePixels(layout::kFormHeight, usableHeight, outputScale);
}

int firstDisplayScale(int outputScale) {
    const std::optional<int> forced = forcedScale(std::getenv("PLIMZO_SCALE"));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return forced.value_or(1);
    return scaleForUsableArea(forced, usable.w, usable.h, outputScale);
}
