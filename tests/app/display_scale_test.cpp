// The window's scale on Linux: a third of the usable height in whole device pixels, or the factor the player forces
// within what the display holds with a title bar; and the first display's, as SDL reports it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/linux/display_scale.h"
#include "game/layout.h"
#include "ui/sdl/scale.h"

namespace {

struct DeviceCase {
    int outputScale;  // in 120ths
    int usableHeight;  // logical pixels
    int factor;        // logical pixels per game pixel
    int devicePixels;  // device pixels per game pixel
};

// 166 game rows: a third of 1000 holds 2 (332), of 1080 and 1440 too, of 2160 4, of 600 1 (a third is 200), of 400
// none (never below the smallest whole-pixel factor).
const DeviceCase kDeviceCases[] = {
    {120, 400, 1, 1},  {120, 1000, 2, 2}, {120, 1500, 3, 3},  {120, 2160, 4, 4},
    // 150 %: an odd factor would split device pixels between game pixels, so the even one at or below.
    {180, 400, 2, 3},  {180, 600, 2, 3},  {180, 1000, 2, 3},  {180, 1500, 2, 3}, {180, 2160, 4, 6},
    // 200 % and 300 %: any factor is whole device pixels; the choice is the unscaled one.
    {240, 400, 1, 2},  {240, 1000, 2, 4}, {240, 1500, 3, 6},  {240, 2160, 4, 8},
    {360, 400, 1, 3},  {360, 1000, 2, 6}, {360, 1500, 3, 9},
    // 125 %: only factors that are multiples of 4 are whole (4 x 1.25 = 5).
    {150, 1000, 4, 5}, {150, 3000, 4, 5},
};

TEST(DeviceScale, EveryGamePixelIsAWholeNumberOfDevicePixels) {
    for (const DeviceCase& c : kDeviceCases) {
        const int factor = scaleInWholeDevicePixels(layout::kFormHeight, c.usableHeight, c.outputScale);
        EXPECT_EQ(factor, c.factor) << c.outputScale << "/120 on " << c.usableHeight;
        EXPECT_EQ(factor * c.outputScale % kUnscaledOutput, 0) << c.outputScale << "/120 on " << c.usableHeight;
        EXPECT_EQ(factor * c.outputScale / kUnscaledOutput, c.devicePixels) << c.outputScale << "/120 on " << c.usableHeight;
    }
}

// A scale that no factor up to the largest makes whole (1.01) keeps the unscaled choice rather than a huge window.
TEST(DeviceScale, AnOutputScaleNoFactorSuitsKeepsTheUnscaledChoice) {
    EXPECT_EQ(scaleInWholeDevicePixels(layout::kFormHeight, 1000, 121), 2);
}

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
    for (const Case& c : cases) EXPECT_EQ(scaleForUsableArea(c.forced, c.usableWidth, c.usableHeight, kUnscaledOutput), c.scale) << c.what;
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
        EXPECT_EQ(firstDisplayScale(kUnscaledOutput), c.scale) << "PLIMZO_SCALE=" << (c.forced ? c.forced : "(unset)");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Without SDL's video there is no display to measure: the factor forced stands, or 1.
    setenv("PLIMZO_SCALE", "8", 1);
    EXPECT_EQ(firstDisplayScale(kUnscaledOutput), 8);
    unsetenv("PLIMZO_SCALE");
    EXPECT_EQ(firstDisplayScale(kUnscaledOutput), 1);
}

}  // namespace
