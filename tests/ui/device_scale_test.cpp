// The window's factor on a scaled output: every game pixel a whole number of device pixels, as large as a third of the
// usable height allows.
#include <gtest/gtest.h>

#include "game/layout.h"
#include "ui/sdl/device_scale.h"

namespace {

struct Case {
    int outputScale;  // in 120ths
    int usableHeight;  // logical pixels
    int factor;        // logical pixels per game pixel
    int devicePixels;  // device pixels per game pixel
};

// 166 game rows: a third of 1000 holds 2 (332), of 1080 and 1440 too, of 2160 4, of 600 1 (a third is 200), of 400
// none (never below the smallest whole-pixel factor).
const Case kCases[] = {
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
    for (const Case& c : kCases) {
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

}  // namespace
