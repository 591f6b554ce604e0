// The window's parts that need no display: mouse mapping at a scale, enlarging, hit tests and composing a frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>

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
        enlarge(*source, *target, scale, {0, 0, 5, 4});
        for (int y = 0; y < 4 * scale; ++y)
            for (int x = 0; x < 5 * scale; ++x)
                ASSERT_EQ(pixel(*target, x, y), pixel(*source, x / scale, y / scale))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

// What a frame changed is enlarged alone: its blocks, and nothing else of the enlarged picture.
TEST(ScaleFactor, EnlargingAnAreaWritesItsBlocksAndNothingElse) {
    const SurfacePtr source = newFrameSurface(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) pixel(*source, x, y) = static_cast<Uint32>(0x10000 * x + 0x100 * y + 7);
    const Uint32 untouched = 0xabcdef;
    const Box areas[] = {{0, 0, 6, 5}, {1, 2, 3, 1}, {5, 4, 1, 1}, {0, 3, 6, 2}, {2, 0, 1, 5}};
    for (int scale : {1, 3, 4}) {
        for (const Box& area : areas) {
            const SurfacePtr target = newFrameSurface(6 * scale, 5 * scale);
            SDL_FillRect(target.get(), nullptr, untouched);
            enlarge(*source, *target, scale, area);
            for (int y = 0; y < 5 * scale; ++y)
                for (int x = 0; x < 6 * scale; ++x)
                    ASSERT_EQ(pixel(*target, x, y), area.contains(x / scale, y / scale) ? pixel(*source, x / scale, y / scale) : untouched)
                        << "scale " << scale << ", area at " << area.x << "," << area.y << ", pixel " << x << "," << y;
        }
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

// Composing one area gives exactly that area of the whole frame and leaves the rest of the framebuffer alone, wherever
// the area cuts the counters' digits, the caption, a border or the reels, and whatever the controls show.
TEST_F(Composition, ComposingAnAreaGivesThatAreaOfTheWholeFrameAndNothingElse) {
    for (int y = 0; y < state.picture2.height; ++y)
        for (int x = 0; x < state.picture2.width; ++x)
            state.picture2.set(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 4), 77});
    state.record = "-32768";
    state.score = "20";
    state.buttons = {ButtonColour::Green, ButtonColour::Red, ButtonColour::DarkRed};

    std::vector<Box> areas = {kWholeForm,
                              {30, 20, 10, 5} /* through the record's digits */,
                              {131, 11, 9, 9} /* through the caption */,
                              layout::kStartButton,
                              {15, 39, 3, 70} /* the reel display's left border */,
                              {20, 41, 32, 63} /* a reel window */,
                              layout::kPicture2 /* all of the reels' inside */,
                              {17, 40, 20, 20} /* the reels' inside and the border above it */,
                              {100, 100, 100, 100} /* past the bottom-right corner */,
                              {-10, -10, 20, 30} /* past the top-left corner */,
                              {60, 60, 0, 10} /* nothing */};
    std::mt19937 random(22);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 100; ++i) areas.push_back({between(-5, 150), between(-5, 160), between(1, 60), between(1, 60)});

    const Uint32 untouched = 0x010203;
    const SurfacePtr whole = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
    for (const bool enabled : {true, false}) {
        state.startEnabled = enabled;
        state.startSunken = enabled;
        state.reelsVisible = enabled;  // hidden, the background shows where the reels were
        painter.paint(state, *whole);
        for (const Box& area : areas) {
            SDL_FillRect(frame.get(), nullptr, untouched);
            painter.paint(state, *frame, area);
            for (int y = 0; y < layout::kFormHeight; ++y)
                for (int x = 0; x < layout::kFormWidth; ++x)
                    ASSERT_EQ(pixel(*frame, x, y), area.contains(x, y) ? pixel(*whole, x, y) : untouched)
                        << "area " << area.x << "," << area.y << " " << area.w << "x" << area.h << ", pixel " << x
                        << "," << y << (enabled ? ", enabled, reels shown" : ", disabled, reels hidden");
        }
    }
}
