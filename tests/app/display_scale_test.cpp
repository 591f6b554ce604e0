// The window's scale on Linux: a third of the usable height, or the factor the player forces within what the display
// holds with a title bar; and the first display's, as SDL reports it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/linux/display_scale.h"

namespace {

TEST(DisplayScale, AThirdOfTheUsableHeightOrTheFactorForcedWithinWhatTheDisplayHolds) {
    struct Case {
        const char* what;
        std::optional<int> forced;
        int usableWidth, usableHeight, scale;
    };
    const Case cases[] = {
        {"1024 x 768 less a panel: at one pixel the window is already a fifth of the height", {}, 1024, 740, 1},
        {"1920 x 1080 less a panel", {}, 1920, 1050, 2},
        {"3840 x 2160", {}, 3840, 2130, 4},
        {"a forced factor above the third of the height is kept where it fits", 5, 3840, 2130, 5},
        {"a forced factor below it too", 1, 3840, 2130, 1},
        {"a forced factor is cut down to what fits with the title bar", 8, 1024, 768, 4},
        {"a display narrower than the window still gets it at 1", 8, 100, 100, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(scaleForUsableArea(c.forced, c.usableWidth, c.usableHeight), c.scale) << c.what;
}

// SDL's dummy driver has one display of 1024 x 768.
TEST(DisplayScale, TheFirstDisplaysIsTakenFromSdlWithTheFactorPlimzoScaleForces) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
    const struct {
        const char* forced;  // PLIMZO_SCALE, or unset
        int scale;
    } cases[] = {{nullptr, 1}, {"3", 3}, {"8", 4}, {"9", 1}};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const auto& c : cases) {
        if (c.forced)
            setenv("PLIMZO_SCALE", c.forced, 1);
        else
            unsetenv("PLIMZO_SCALE");
        EXPECT_EQ(firstDisplayScale(), c.scale) << "PLIMZO_SCALE=" << (c.forced ? c.forced : "(unset)");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Without SDL's video there is no display to measure: the factor forced stands, or 1.
    setenv("PLIMZO_SCALE", "8", 1);
    EXPECT_EQ(firstDisplayScale(), 8);
    unsetenv("PLIMZO_SCALE");
    EXPECT_EQ(firstDisplayScale(), 1);
}

}  // namespace
