// The window's scale on Windows: whole numbers from the monitor's work area and scaling, never beyond what fits.
#include <gtest/gtest.h>

#include "app/windows/monitor_scale.h"

namespace {

struct Monitor {
    const char* what;
    int width, height, dpi;
    std::optional<int> forced;
    int scale;
};

TEST(MonitorScale, FollowsTheHeightAndTheScalingAndFitsTheWorkArea) {
    const Monitor monitors[] = {
        {"1024 x 768 at 100 %: at one pixel the window is already a fifth of the height", 1024, 728, 96, {}, 1},
        {"1920 x 1080 at 100 %", 1920, 1040, 96, {}, 2},
        {"1920 x 1080 at 150 %: the scaling's whole part is 1, the height's rule gives 2", 1920, 1040, 144, {}, 2},
        {"2560 x 1600 laptop at 200 %", 2560, 1540, 192, {}, 3},
        {"3840 x 2160 at 150 %", 3840, 2100, 144, {}, 4},
        {"3840 x 2160 at 300 %: the scaling asks for 3, the height for 4", 3840, 2040, 288, {}, 4},
        {"1024 x 600 netbook at 300 %: the scaling's 3 does not fit with its tall title bar", 1024, 560, 288, {}, 2},
        {"a tiny work area still gets the window at 1", 200, 150, 96, {}, 1},
        {"a forced factor is kept where it fits", 1920, 1040, 96, 5, 5},
        {"a forced factor is cut down to what fits", 1920, 1040, 96, 8, 6},
        {"a DPI below 96 counts as 100 %", 1920, 1040, 72, {}, 2},
    };
    for (const Monitor& m : monitors)
        EXPECT_EQ(scaleForMonitor(m.width, m.height, m.dpi, m.forced), m.scale) << m.what;
}

}  // namespace
