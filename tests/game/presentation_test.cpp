// The drawing operations as plain sheet copies with their clipping, and the frame wait's timing.
#include "fixtures.h"
#include "game/frame_wait.h"

namespace {

Picture plainBackground() { return Picture(layout::kFormWidth, layout::kFormHeight, {1, 2, 0}); }

// Where each pixel of one reel window on Picture2 came from in the sheet (or -1 when never drawn).
std::vector<int> windowSheetRows(const HeadlessPresentation& screen, int reel, int column) {
    std::vector<int> rows;
    for (int y = 0; y < layout::kPicture2.h; ++y) {
        const auto source = sheetSource(screen.picture2.at(36 * reel + 3 + column, y));
        rows.push_back(source ? source->second : -1);
    }
    return rows;
}

std::vector<int> expectedRows(int firstSheetRow) {
    std::vector<int> rows;
    for (int y = 0; y < layout::kPicture2.h; ++y) rows.push_back(firstSheetRow + y);
    return rows;
}

class Drawing : public ::testing::Test {
protected:
    Picture sheet = coordinateSheet();
    HeadlessPresentation screen{plainBackground(), sheet};
};

TEST_F(Drawing, AReelWindowShowsItsStripRowsAndNeverItsSixtyFourthRow) {
    const std::pair<i16, int> cases[] = {{16, 16}, {0, 0}, {320, 0}, {-16, 304}, {304, 304}, {330, 10}, {10, 10}};
    for (const auto& [position, sheetRow] : cases) {
        screen.DrawReel(1, position);
        EXPECT_EQ(windowSheetRows(screen, 1, 0), expectedRows(sheetRow)) << position;
        EXPECT_EQ(sheetSource(screen.picture2.at(39 + 31, 5))->first, 31);
    }
    // Only columns 39 to 70 of Picture2 were touched.
    EXPECT_FALSE(sheetSource(screen.picture2.at(38, 10)));
    EXPECT_FALSE(sheetSource(screen.picture2.at(71, 10)));
    EXPECT_EQ(screen.picture2.at(0, 0), layout::kPicture2Ground);
}

TEST_F(Drawing, ReelsSitAtTheirOwnColumns) {
    for (i16 reel = 0; reel < 3; ++reel) screen.DrawReel(reel, 16);
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_FALSE(sheetSource(screen.picture2.at(36 * reel + 2, 20)));
        EXPECT_EQ(sheetSource(screen.picture2.at(36 * reel + 3, 20)), (std::pair{0, 36}));
        EXPECT_EQ(sheetSource(screen.picture2.at(36 * reel + 34, 20)), (std::pair{31, 36}));
        EXPECT_FALSE(sheetSource(screen.picture2.at(36 * reel + 35, 20)));
    }
}

// Any destination rectangle, also one wholly off the surface: exactly the pixels inside Picture2 are drawn, each
// from its own place in the sheet, and nothing outside the surface is touched.
TEST_F(Drawing, ACopyDrawsOnlyTheDestinationPixelsInsideTheSurface) {
    struct Rect {
        const char* where;
        i16 x, y, w, h;
    };
    const Rect cases[] = {
        {"inside", 10, 10, 20, 20},          {"over the left edge", -5, 10, 20, 20},
        {"over the right edge", 100, 10, 20, 20}, {"over the top edge", 10, -7, 20, 20},
        {"over the bottom edge", 10, 50, 20, 20}, {"wholly left", -40, 10, 32, 32},
        {"wholly right", 111, 10, 32, 32},   {"wholly above", 10, -40, 32, 32},
        {"wholly below", 10, 63, 32, 32},    {"far off, both ways", -32000, 32000, 32, 64},
        {"covering it all", -10, -10, 96, 90},
    };
    for (const Rect& c : cases) {
        HeadlessPresentation fresh{plainBackground(), sheet};
        fresh.DrawSprite(Surface::Picture2, c.x, c.y, c.w, c.h, 0, 0);
        for (int y = 0; y < layout::kPicture2.h; ++y)
            for (int x = 0; x < layout::kPicture2.w; ++x) {
                const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                const auto source = sheetSource(fresh.picture2.at(x, y));
                if (inside)
                    ASSERT_EQ(source, (std::pair{x - c.x, y - c.y})) << c.where << " at " << x << "," << y;
                else
                    ASSERT_FALSE(source) << c.where << " drew outside its rectangle at " << x << "," << y;
            }
    }
}

TEST_F(Drawing, ACellTakesItsMarkColumnAndIsClippedAtTheBottom) {
    screen.DrawCell(2, 32, 48, Mark::Exact);  // symbol row 2 (sheet rows 64..95) in the red column
    EXPECT_EQ(sheetSource(screen.picture2.at(75, 32)), (std::pair{64, 64}));
    EXPECT_EQ(sheetSource(screen.picture2.at(106, 62)), (std::pair{95, 94}));  // its last row is not drawn
    EXPECT_FALSE(sheetSource(screen.picture2.at(75, 31)));

    const Picture before = screen.picture2;
    screen.DrawCell(0, 64, 16, Mark::None);
    EXPECT_EQ(screen.picture2, before) << "a cell below the window changes nothing";

    screen.DrawCell(0, 0, -16, Mark::Cross);  // -16 and 304 show the same picture, from sheet rows 0 and 320
    screen.DrawCell(1, 0, 304, Mark::Cross);
    EXPECT_EQ(sheetSource(screen.picture2.at(3, 0)), (std::pair{32, 0}));
    EXPECT_EQ(sheetSource(screen.picture2.at(39, 0)), (std::pair{32, 320}));
}

TEST_F(Drawing, LampsCoverTheirSocketsOnForm1) {
    struct LampCase {
        i16 group, slot, kind;
        int left;
    };
    for (const LampCase c : {LampCase{0, 0, 0, 16}, {0, 1, 1, 34}, {0, 2, 2, 52}, {1, 0, 1, 80}, {1, 2, 2, 116}}) {
        screen.DrawLamp(c.group, c.slot, static_cast<Lamp>(c.kind));
        EXPECT_EQ(sheetSource(screen.form1.at(c.left, 140)), (std::pair{16 * c.kind, 384}));
        EXPECT_EQ(sheetSource(screen.form1.at(c.left + 15, 155)), (std::pair{16 * c.kind + 15, 399}));
        EXPECT_FALSE(sheetSource(screen.form1.at(c.left + 16, 140)));
        EXPECT_FALSE(sheetSource(screen.form1.at(c.left, 156)));
    }
}

TEST_F(Drawing, ControlsAreHeldAsPlainValues) {
    screen.ShowCounters(32767, -45);
    EXPECT_EQ(screen.label2, "32767");
    EXPECT_EQ(screen.label3, "-45");
    screen.ShowCounters(0, 0);
    EXPECT_EQ(screen.label3, "0");
    screen.SetButtonColour(2, ButtonColour::Green);
    screen.EnableStart(false);
    screen.HideReels();
    EXPECT_EQ(screen.buttons, (std::array<ButtonColour, 3>{ButtonColour::DarkRed, ButtonColour::DarkRed, ButtonColour::Green}));
    EXPECT_FALSE(screen.startEnabled);
    EXPECT_FALSE(screen.reelsVisible);
}

// Counts the clicks that reach the game.
struct ClickCounter final : FormEvents {
    void Form_Load() override {}
    void Form_Unload() override { throw ProgramEnd{}; }
    void Command1_Click() override { ++starts; }
    void Label1_Click(std::int16_t) override { ++clicks; }
    int starts = 0, clicks = 0;
};

class FrameWait : public Drawing {
protected:
    void SetUp() override { screen.attach(events); }
    ClickCounter events;
};

TEST_F(FrameWait, NothingOrLessReturnsAtOnceWithoutHandlingEvents) {
    screen.scheduleNow({HeadlessEvent::Kind::ClickButton, 0});
    for (std::int16_t t : {std::int16_t{0}, std::int16_t{-5}, std::int16_t{-32768}}) {
        TWAIT(screen, t);
        EXPECT_EQ(screen.pumps, 0u);
        EXPECT_EQ(screen.clock, 0u);
    }
    EXPECT_EQ(events.clicks, 0);
}

TEST_F(FrameWait, LastsItsTimeAndHandlesClicksThatComeMeanwhile) {
    screen.clock = 1000;
    screen.schedule(1020, {HeadlessEvent::Kind::ClickButton, 1});
    screen.schedule(1049, {HeadlessEvent::Kind::ClickButton, 2});
    screen.schedule(1050, {HeadlessEvent::Kind::ClickButton, 0});
    TWAIT(screen, 50);
    EXPECT_EQ(screen.clock, 1050u);
    EXPECT_EQ(events.clicks, 2) << "the click at the very end is left to the next wait";
    TWAIT(screen, 50);
    EXPECT_EQ(events.clicks, 3);
}

TEST_F(FrameWait, AWrappingClockNeitherShortensNorLengthensIt) {
    screen.clock = 0xFFFFFFF0u;
    TWAIT(screen, 50);
    EXPECT_EQ(screen.clock, 0xFFFFFFF0u + 50u);
}

TEST_F(FrameWait, AClickOnADisabledStartButtonIsLost) {
    screen.EnableStart(false);
    screen.scheduleNow({HeadlessEvent::Kind::ClickStart});
    TWAIT(screen, 10);
    screen.EnableStart(true);
    TWAIT(screen, 10);
    EXPECT_EQ(events.starts, 0);
}

TEST_F(FrameWait, ACloseEndsTheProgramInsideTheWait) {
    screen.schedule(10, {HeadlessEvent::Kind::Close});
    EXPECT_THROW(TWAIT(screen, 1500), ProgramEnd);
    EXPECT_EQ(screen.clock, 10u);
}

}  // namespace
