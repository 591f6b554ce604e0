// The window's parts that need no display: the scale factor, mouse mapping, enlarging, hit tests and composing
// a frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "assets/pictures.h"
#include "ui/sdl/painter.h"
#include "ui/sdl/scale.h"
#include "ui/text/window_faces.h"

namespace {

Uint32& pixel(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

Colour colourAt(SDL_Surface& s, int x, int y) {
    Colour c;
    SDL_GetRGB(pixel(s, x, y), s.format, &c.r, &c.g, &c.b);
    return c;
}

int countColour(SDL_Surface& s, const Box& box, Colour c) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) n += colourAt(s, x, y) == c;
    return n;
}

}  // namespace

TEST(ScaleFactor, OnlyASingleDigitFromOneToEightIsAcceptedFromTheEnvironment) {
    const struct {
        const char* value;
        std::optional<int> factor;
    } cases[] = {{nullptr, {}}, {"", {}}, {"0", {}}, {"1", 1}, {"3", 3}, {"8", 8}, {"9", {}},
                 {"03", {}},    {" 2", {}}, {"2x", {}}, {"-2", {}}, {"+2", {}}, {"2.0", {}}};
    for (const auto& c : cases) EXPECT_EQ(forcedScale(c.value), c.factor) << (c.value ? c.value : "(unset)");
}

TEST(ScaleFactor, TheWindowStaysWithinAThirdOfTheUsableHeight) {
    const struct {
        int usable, factor;
    } cases[] = {{0, 1},    {497, 1},  {768, 1},  {995, 1}, {996, 2},     {1080, 2},
                 {1493, 2}, {1494, 3}, {2160, 4}, {3984, 8}, {100000, 8}};
    for (const auto& c : cases) EXPECT_EQ(scaleForDisplay(layout::kFormHeight, c.usable), c.factor) << c.usable;
}

TEST(ScaleFactor, AForcedFactorIsCutDownToWhatTheUsableAreaHolds) {
    struct Case {
        int usableWidth, usableHeight, largest;
    };
    // 152 x 166 with 40 pixels kept for the title bar: 1024 x 768 holds 4 (664 + 40), not 5 (830 + 40).
    const Case cases[] = {{1024, 768, 4}, {1024, 703, 3}, {1024, 704, 4}, {455, 2000, 2}, {3840, 2160, 8}, {100, 100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, c.usableWidth, c.usableHeight), c.largest)
            << c.usableWidth << " x " << c.usableHeight;
}

TEST(ScaleFactor, WindowPointsMapToGamePixelsByFloorDivision) {
    const struct {
        int window, scale, game;
    } cases[] = {{0, 3, 0}, {2, 3, 0}, {3, 3, 1}, {140, 3, 46}, {141, 3, 47}, {-1, 3, -1}, {-3, 3, -1},
                 {-4, 3, -2}, {7, 1, 7}, {-1, 1, -1}};
    for (const auto& c : cases) EXPECT_EQ(toGamePixel(c.window, c.scale), c.game) << c.window << " / " << c.scale;
}

TEST(ScaleFactor, EnlargingMakesEverySourcePixelAnExactBlock) {
    for (int scale : {1, 2, 3, 5}) {
        const SurfacePtr source = newFrameSurface(5, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) pixel(*source, x, y) = static_cast<Uint32>(0x10000 * x + 0x100 * y + 7);
        const SurfacePtr target = newFrameSurface(5 * scale, 4 * scale);
        enlarge(*source, *target, scale);
        for (int y = 0; y < 4 * scale; ++y)
            for (int x = 0; x < 5 * scale; ++x)
                ASSERT_EQ(pixel(*target, x, y), pixel(*source, x / scale, y / scale))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

TEST(Controls, ClicksLandOnTheStartAndStopButtonsUpToTheirEdges) {
    const ClickTarget start{ClickTarget::Kind::Start};
    const auto button = [](std::int16_t i) { return ClickTarget{ClickTarget::Kind::Button, i}; };
    const struct {
        int x, y;
        std::optional<ClickTarget> target;
    } cases[] = {{128, 8, start},   {144, 24, start},   {145, 24, {}},       {127, 8, {}},       {144, 25, {}},
                 {16, 112, button(0)}, {46, 128, button(0)}, {47, 120, {}},  {15, 120, {}},      {56, 112, button(1)},
                 {126, 128, button(2)}, {127, 128, {}},  {60, 111, {}},      {60, 129, {}},
                 {60, 70, {}} /* the reel display */,   {100, 20, {}} /* a counter */};
    for (const auto& c : cases) EXPECT_EQ(clickTargetAt(c.x, c.y), c.target) << c.x << "," << c.y;
}

class Composition : public ::testing::Test {
protected:
    FormPainter painter;
    FormState state;
    SurfacePtr frame = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
};

TEST_F(Composition, ANewWindowShowsGreyReelsInABlackFrameAndDarkRedButtons) {
    painter.paint(state, *frame);
    EXPECT_EQ(countColour(*frame, {17, 41, 111, 63}, layout::kPicture2Ground), 111 * 63);
    EXPECT_EQ(countColour(*frame, layout::kReelDisplay, Colour{0, 0, 0}), 113 * 65 - 111 * 63);
    for (const Box& b : layout::kStopButtons) {
        EXPECT_EQ(countColour(*frame, {b.x + 1, b.y + 1, 29, 15}, rgbOf(ButtonColour::DarkRed)), 29 * 15);
        EXPECT_EQ(countColour(*frame, b, Colour{0, 0, 0}), 31 * 17 - 29 * 15);
    }
}

TEST_F(Composition, HiddenReelsLetTheBackgroundShowThrough) {
    state.reelsVisible = false;
    painter.paint(state, *frame);
    const Picture& background = backgroundPicture();
    for (int y = layout::kReelDisplay.y; y < layout::kReelDisplay.y + layout::kReelDisplay.h; ++y)
        for (int x = layout::kReelDisplay.x; x < layout::kReelDisplay.x + layout::kReelDisplay.w; ++x)
            ASSERT_EQ(colourAt(*frame, x, y), background.at(x, y)) << x << "," << y;
}

TEST_F(Composition, CountersAreRightAlignedAndTheWidestFits) {
    const Picture& background = backgroundPicture();
    const auto ink = [&](const Box& box) {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += colourAt(*frame, x, y) == Colour{} && background.at(x, y) != Colour{};
        return n;
    };
    state.score = "20";
    state.record = "-32768";
    painter.paint(state, *frame);
    EXPECT_GT(ink({layout::kScoreCounter.x + layout::kScoreCounter.w - 8, layout::kScoreCounter.y, 8, layout::kScoreCounter.h}), 0);
    EXPECT_EQ(ink({layout::kScoreCounter.x, layout::kScoreCounter.y, 28, layout::kScoreCounter.h}), 0);
    // The minus sign of the widest value still shows at the counter's left edge.
    EXPECT_GT(ink({layout::kRecordCounter.x, layout::kRecordCounter.y, 7, layout::kRecordCounter.h}), 0);
    EXPECT_EQ(ink({0, layout::kRecordCounter.y, layout::kRecordCounter.x, layout::kRecordCounter.h}), 0);
}

TEST_F(Composition, TheStartButtonCaptionIsBlackOnlyWhileEnabled) {
    const Box face{layout::kStartButton.x + 2, layout::kStartButton.y + 2, layout::kStartButton.w - 4, layout::kStartButton.h - 4};
    for (bool enabled : {true, false}) {
        state.startEnabled = enabled;
        painter.paint(state, *frame);
        EXPECT_EQ(countColour(*frame, face, Colour{}) > 0, enabled) << enabled;
        EXPECT_EQ(countColour(*frame, face, Colour{128, 128, 128}) > 0, !enabled) << enabled;
    }
}
