// The factors a desktop front end chooses its scale from: the one the player forces, a third of the usable height,
// and what the usable area holds with a title bar.
#include <gtest/gtest.h>

#include <optional>

#include "app/scale_factors.h"
#include "game/layout.h"

namespace {

TEST(WindowScale, OnlyASingleDigitFromOneToEightIsAcceptedFromTheEnvironment) {
    const struct {
        const char* value;
        std::optional<int> factor;
    } cases[] = {{nullptr, {}}, {"", {}}, {"0", {}}, {"1", 1}, {"3", 3}, {"8", 8}, {"9", {}},
                 {"03", {}},    {" 2", {}}, {"2x", {}}, {"-2", {}}, {"+2", {}}, {"2.0", {}}};
    for (const auto& c : cases) EXPECT_EQ(forcedScale(c.value), c.factor) << (c.value ? c.value : "(unset)");
}

TEST(WindowScale, TheWindowStaysWithinAThirdOfTheUsableHeight) {
    const struct {
        int usable, factor;
    } cases[] = {{0, 1},    {497, 1},  {768, 1},  {995, 1}, {996, 2},     {1080, 2},
                 {1493, 2}, {1494, 3}, {2160, 4}, {3984, 8}, {100000, 8}};
    for (const auto& c : cases) EXPECT_EQ(scaleForDisplay(layout::kFormHeight, c.usable), c.factor) << c.usable;
}

TEST(WindowScale, AForcedFactorIsCutDownToWhatTheUsableAreaHolds) {
    struct Case {
        int usableWidth, usableHeight, largest;
    };
    // 152 x 166 with 40 pixels kept for the title bar: 1024 x 768 holds 4 (664 + 40), not 5 (830 + 40).
    const Case cases[] = {{1024, 768, 4}, {1024, 703, 3}, {1024, 704, 4}, {455, 2000, 2}, {3840, 2160, 8}, {100, 100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, c.usableWidth, c.usableHeight), c.largest)
            << c.usableWidth << " x " << c.usableHeight;
}

}  // namespace
