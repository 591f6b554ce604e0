// The window's scale on Linux: a third of the usable height, or the factor forced, within what the display holds.
#include "display_scale.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstdlib>

#include "app/window_scale.h"
#include "game/layout.h"

int scaleForUsableArea(std::optional<int> forced, int usableWidth, int usableHeight) {
    if (forced)
        return std::min(*forced, largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, usableWidth, usableHeight));
    return scaleForDisplay(layout::kFormHeight, usableHeight);
}

int firstDisplayScale() {
    const std::optional<int> forced = forcedScale(std::getenv("PLIMZO_SCALE"));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return forced.value_or(1);
    return scaleForUsableArea(forced, usable.w, usable.h);
}
