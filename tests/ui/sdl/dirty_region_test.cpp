// The changed parts of the form: clipped to it, merged where they meet, and never losing a marked pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ui/sdl/dirty_region.h"

namespace {

// A new region holds the whole form, so it is cleared before marking. The boxes are sorted by y
// and then x, so the comparison does not depend on the order the region keeps them in.
std::vector<Box> marked(const std::vector<Box>& marks) {
    DirtyRegion region;
    region.clear();
    for (const Box& box : marks) region.mark(box);
    std::vector<Box> boxes = region.boxes();
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return boxes;
}

// The three reel windows a spin frame changes, in Form1's pixels.
constexpr Box kReels[] = {{20, 41, 32, 63}, {56, 41, 32, 63}, {92, 41, 32, 63}};

}  // namespace

// Until it is cleared, a region asks for the whole form to be drawn; markAll brings that back as a
// single box, whatever was marked before.
TEST(DirtyRegion, ANewRegionIsAllOfTheFormAndMarkingAllGivesOneBox) {
    DirtyRegion region;
    EXPECT_EQ(region.boxes(), std::vector<Box>{kWholeForm});
    region.clear();
    EXPECT_TRUE(region.empty());
    region.mark(kReels[0]);
    region.markAll();
    EXPECT_EQ(region.boxes(), std::vector<Box>{kWholeForm});
}

// The clipping cases expect the form's right edge at x 152 and its bottom at y 166, so {140, 150,
// 32, 32} keeps 12 by 16 pixels. Boxes that touch but share no pixel stay apart, while overlapping
// ones become their spanning box.
TEST(DirtyRegion, WhatIsMarkedIsKeptAsItLiesOnTheForm) {
    const struct {
        const char* what;
        std::vector<Box> marks, boxes;
    } cases[] = {
        {"a box within the form", {{8, 16, 49, 17}}, {{8, 16, 49, 17}}},
        {"past the top-left corner", {{-5, -3, 10, 10}}, {{0, 0, 5, 7}}},
        {"past the bottom-right corner", {{140, 150, 32, 32}}, {{140, 150, 12, 16}}},
        {"wholly off the form", {{152, 0, 5, 5}, {0, -9, 5, 9}}, {}},
        {"no width or no height", {{10, 10, 0, 5}, {10, 10, 5, 0}, {10, 10, -3, 5}}, {}},
        {"the three reel windows stay apart", {kReels[0], kReels[1], kReels[2]}, {kReels[0], kReels[1], kReels[2]}},
        {"boxes that only touch stay apart", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"a box inside another", {{16, 40, 113, 65}, {20, 57, 32, 32}}, {{16, 40, 113, 65}}},
        {"a box around others", {kReels[0], kReels[2], {16, 40, 113, 65}}, {{16, 40, 113, 65}}},
        {"two that overlap become the box spanning both", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        // The second box meets neither of the first two, but the box spanning it and the third meets both.
        {"a merge that meets more is merged again",
         {{0, 0, 10, 10}, {30, 0, 10, 10}, {12, 0, 5, 20}, {5, 15, 30, 10}},
         {{0, 0, 40, 25}}},
    };
    // Compared after sorting, so only the set of boxes matters.
    for (const auto& c : cases) EXPECT_EQ(marked(c.marks), c.boxes) << c.what;
}

// Over many random marks: every marked pixel of the form lies in exactly one box, and every box lies on the form.
TEST(DirtyRegion, EveryMarkedPixelIsInExactlyOneBox) {
    // A fixed seed makes every run draw the same marks, so a failing trial can be found again by
    // its number.
    std::mt19937 random(22);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<Box> marks(static_cast<std::size_t>(between(1, 8)));
        // Coordinates past every edge and sizes down to -2 mix empty, clipped and off-form marks
        // into each trial.
        for (Box& box : marks) box = {between(-20, 160), between(-20, 170), between(-2, 60), between(-2, 60)};
        DirtyRegion region;
        region.clear();
        for (const Box& box : marks) region.mark(box);

        // A box that equals its overlap with the form lies wholly on the form.
        for (const Box& box : region.boxes()) ASSERT_EQ(overlapOf(box, kWholeForm), box) << "trial " << trial;
        // A merge may cover pixels no mark touched, so unmarked pixels may lie in one box but
        // never in two; marked pixels must lie in exactly one.
        for (int y = 0; y < layout::kFormHeight; ++y)
            for (int x = 0; x < layout::kFormWidth; ++x) {
                const auto covers = [&](const Box& box) { return box.contains(x, y); };
                const bool wasMarked = std::any_of(marks.begin(), marks.end(), covers);
                const auto holding = std::count_if(region.boxes().begin(), region.boxes().end(), covers);
                if (wasMarked) ASSERT_EQ(holding, 1) << "trial " << trial << " at " << x << "," << y;
                else ASSERT_LE(holding, 1) << "trial " << trial << " at " << x << "," << y;
            }
    }
}

// Each pair is tried in both orders, so the overlap must not depend on which box comes first.
TEST(DirtyRegion, TheOverlapOfTwoBoxesIsTheirSharedPixels) {
    const struct {
        Box a, b;
        bool meet;
        Box shared;
    } cases[] = {{{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
                 {{16, 40, 113, 65}, {17, 41, 111, 63}, true, {17, 41, 111, 63}},
                 {{0, 0, 10, 10}, {10, 0, 10, 10}, false, {}},
                 {{0, 0, 10, 10}, {20, 20, 5, 5}, false, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(hasArea(overlapOf(c.a, c.b)), c.meet);
        EXPECT_EQ(hasArea(overlapOf(c.b, c.a)), c.meet);
        if (c.meet) {
            // The shared box is compared only when the two boxes meet; for boxes that do not, the
            // test asks only that the result has no area.
            EXPECT_EQ(overlapOf(c.a, c.b), c.shared);
        }
    }
}
