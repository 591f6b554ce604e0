// Whole turns played frame by frame on the headless window: lamps, calls, reveals, running out, closing.
#include "fixtures.h"
#include "game/save_file.h"
#include "game/reveal.h"
#include "game/scoring.h"

namespace {

using Kind = PresentationCall::Kind;

// r for a draw that gives k in 8r rounded, and for a base speed of 10 + k from 4r rounded.
double position(int k) { return k / 8.0; }
double speed(int k) { return k / 4.0; }

// A reveal's timetable, from its first step: the slide, then the blinks, then a coin every kCoinWait.
constexpr std::uint32_t kSlideLasts = reveal::kSlideSteps * reveal::kSlideWait;
constexpr std::uint32_t kCountUpStarts = kSlideLasts + 2 * reveal::kBlinkWait * reveal::kBlinks;
// Each slide step draws a reel cell and an answer cell per column; each blink draws both rows twice.
constexpr std::size_t kCellsPerStep = 6, kCellsPerBlink = 12;
constexpr std::size_t kRevealCells = reveal::kSlideSteps * kCellsPerStep + reveal::kBlinks * kCellsPerBlink;

class Turn : public ::testing::Test {
protected:
    void load(std::deque<double> puzzle, std::optional<std::pair<i16, i16>> saved = std::nullopt) {
        played = std::make_unique<PlayedGame>(background, sheet, std::move(puzzle));
        if (saved) played->saves.line = formatSaveLine(saved->first, saved->second);
        played->game.Form_Load();
        played->screen.calls.clear();
    }

    // Queues a click on a stop/hold button in the wait that follows the given frame of a turn starting now.
    void clickAfterFrame(i16 button, int frame) {
        played->screen.schedule(played->screen.clock + 50 * static_cast<std::uint32_t>(frame - 1) + 1,
                                {HeadlessEvent::Kind::ClickButton, button});
    }

    std::vector<PresentationCall> callsOf(Kind kind) const {
        std::vector<PresentationCall> found;
        for (const PresentationCall& c : played->screen.calls)
            if (c.kind == kind) found.push_back(c);
        return found;
    }

    std::string saved() const { return played->saves.line.value_or(""); }

    Picture background{layout::kFormWidth, layout::kFormHeight, {1, 2, 0}};
    Picture sheet = coordinateSheet();
    std::unique_ptr<PlayedGame> played;
};

// Answers 16, 48, 80; reels start at 16, 48, 144; base speeds 12.
const std::deque<double> kTwoInPlace{position(1), position(1), position(2), position(2), position(3), position(5),
                                      speed(2),    speed(2),    speed(2)};

TEST_F(Turn, AnOrdinaryTurnLightsTheLampsAndKeepsTheHolds) {
    load(kTwoInPlace);
    GameState& s = played->s;
    s.ANSWER = {16, 48, 48};
    s.REELPOS = {48, 48, 304};
    s.BASESPEED[2] = 3;
    played->game.Label1_Click(0);
    played->game.Label1_Click(1);
    clickAfterFrame(2, 1);
    played->game.Command1_Click();

    EXPECT_EQ(s.REELPOS, (ReelArray{48, 48, 16})) << "the third reel crept round the end of the strip to 16";
    const std::vector<PresentationCall> lamps = callsOf(Kind::DrawLamp);
    ASSERT_EQ(lamps.size(), 10u);
    for (std::size_t b = 0; b < 6; ++b) EXPECT_EQ(lamps[b].args[2], 0) << "every lamp goes off first";
    EXPECT_EQ(lamps[6].args, (std::vector<i16>{0, 0, 1}));
    EXPECT_EQ(lamps[7].args, (std::vector<i16>{0, 1, 1}));
    EXPECT_EQ(lamps[8].args, (std::vector<i16>{0, 2, 1}));
    EXPECT_EQ(lamps[9].args, (std::vector<i16>{1, 0, 2}));
    // On the window: three yellow lamps on the left, one red and two unlit on the right.
    for (const auto& [left, kind] : {std::pair{16, 1}, {34, 1}, {52, 1}, {80, 2}, {98, 0}, {116, 0}})
        EXPECT_EQ(sheetSource(played->screen.form1.at(left, 140)), (std::pair{16 * kind, 384})) << left;

    EXPECT_EQ(s.REELSTATE, (ReelStates{ReelState::HOLD, ReelState::HOLD, ReelState::FREE}));
    EXPECT_EQ(played->screen.buttons, (std::array<ButtonColour, 3>{ButtonColour::Green, ButtonColour::Green, ButtonColour::DarkRed}));
    EXPECT_EQ(s.SCORE, 19);
    EXPECT_EQ(played->screen.label3, "19");
    EXPECT_TRUE(played->screen.startEnabled);
    EXPECT_EQ(s.SPEED, (ReelArray{0, 0, 0}));
    EXPECT_EQ(callsOf(Kind::DrawCell).size(), 0u) << "no reveal";
}

TEST_F(Turn, ACallScoresTheStartingPositionsRevealsAndPays) {
    load(kTwoInPlace);
    GameState& s = played->s;
    for (i16 i = 0; i < 3; ++i) played->game.Label1_Click(i);
    const std::uint32_t start = played->screen.clock;
    played->random.push({position(6)});  // the next puzzle
    played->game.Command1_Click();

    EXPECT_TRUE(callsOf(Kind::DrawReel).empty()) << "a call runs no frame";
    const std::vector<PresentationCall> cells = callsOf(Kind::DrawCell);
    ASSERT_EQ(cells.size(), kRevealCells);
    // The slide: both cells of a column before the next, the reel cell rising 1 pixel a step, the answer 2.
    for (std::size_t step = 0; step < reveal::kSlideSteps; ++step) {
        const i16 n = static_cast<i16>(reveal::kSlideSteps - 1 - step);
        for (i16 i = 0; i < 3; ++i) {
            const auto& reelCell = cells[step * 6 + 2 * static_cast<std::size_t>(i)];
            const auto& answerCell = cells[step * 6 + 2 * static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(reelCell.args, (std::vector<i16>{i, n, ReelArray{16, 48, 144}[static_cast<std::size_t>(i)], 0}));
            EXPECT_EQ(answerCell.args, (std::vector<i16>{i, static_cast<i16>(2 * n + 32), ReelArray{16, 48, 80}[static_cast<std::size_t>(i)], 0}));
            EXPECT_EQ(reelCell.time, start + reveal::kSlideWait * step);
        }
    }
    // The blink: plain, 200 ms, marked, 200 ms; five times, from the end of the slide.
    const std::uint32_t blinksStart = start + kSlideLasts;
    for (std::size_t blink = 0; blink < reveal::kBlinks; ++blink) {
        const std::size_t at = reveal::kSlideSteps * kCellsPerStep + blink * kCellsPerBlink;
        const std::uint32_t plainAt = blinksStart + static_cast<std::uint32_t>(2 * reveal::kBlinkWait * blink);
        EXPECT_EQ(cells[at].time, plainAt);
        EXPECT_EQ(cells[at].args[3], 0);
        EXPECT_EQ(cells[at + 6].time, plainAt + reveal::kBlinkWait);
        EXPECT_EQ(cells[at + 6].args, (std::vector<i16>{0, 0, 16, 2}));
        EXPECT_EQ(cells[at + 8].args, (std::vector<i16>{2, 0, 144, 0}));
        EXPECT_EQ(cells[at + 11].args, (std::vector<i16>{2, 32, 80, 0}));
    }
    // The count-up: 15 coins, 100 ms apart, RECORD rising with SCORE from the first coin (it stood at 0).
    const std::vector<PresentationCall> counters = callsOf(Kind::ShowCounters);
    ASSERT_EQ(counters.size(), 1u + 15u);
    EXPECT_EQ(counters[0].args, (std::vector<i16>{0, 19}));
    const std::uint32_t countStart = start + kCountUpStarts;
    for (std::size_t coin = 1; coin <= 15; ++coin) {
        EXPECT_EQ(counters[coin].time, countStart + reveal::kCoinWait * coin);
        EXPECT_EQ(counters[coin].args, (std::vector<i16>{static_cast<i16>(19 + coin), static_cast<i16>(19 + coin)}));
    }
    // The picture left behind: reels above, answers below, with their marks.
    EXPECT_EQ(sheetSource(played->screen.picture2.at(3, 0)), (std::pair{64, 32}));    // reel 0 on 16, red
    EXPECT_EQ(sheetSource(played->screen.picture2.at(75, 32)), (std::pair{0, 96}));   // answer 80, plain
    EXPECT_EQ(callsOf(Kind::DrawLamp).size(), 6u) << "the lamps stay off through a reveal";

    EXPECT_EQ(s.SCORE, 34);
    EXPECT_EQ(s.RECORD, 34);
    EXPECT_EQ(s.REELSTATE, (ReelStates{ReelState::FREE, ReelState::FREE, ReelState::FREE})) << "holds do not survive a reveal";
    EXPECT_EQ(played->screen.buttons, (std::array<ButtonColour, 3>{ButtonColour::DarkRed, ButtonColour::DarkRed, ButtonColour::DarkRed}));
    EXPECT_EQ(s.ANSWER, (ReelArray{176, 176, 176})) << "a new puzzle";
    EXPECT_TRUE(played->screen.startEnabled);

    // The next turn's first frame shows the reels jump to the new starting positions.
    played->screen.calls.clear();
    for (i16 i = 0; i < 3; ++i) clickAfterFrame(i, 1);
    played->game.Command1_Click();
    const auto reels = callsOf(Kind::DrawReel);
    for (i16 i = 0; i < 3; ++i) EXPECT_EQ(reels[static_cast<std::size_t>(i)].args, (std::vector<i16>{i, 176}));
}

TEST_F(Turn, RecordRisesOnlyOnceTheCountPassesIt) {
    load(kTwoInPlace, std::pair<i16, i16>{10, 15});
    for (i16 i = 0; i < 3; ++i) played->game.Label1_Click(i);
    played->game.Command1_Click();
    std::vector<i16> records;
    for (const auto& c : callsOf(Kind::ShowCounters)) records.push_back(c.args[0]);
    EXPECT_EQ(records, (std::vector<i16>{15, 15, 15, 15, 15, 15, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
}

TEST_F(Turn, RunningOutOfCoinsRevealsThenEndsTheGameWithAFreshStake) {
    load(kTwoInPlace, std::pair<i16, i16>{1, 7});
    GameState& s = played->s;
    s.ANSWER = {16, 16, 16};
    s.REELPOS = {144, 176, 208};
    played->game.Label1_Click(0);
    played->game.Label1_Click(1);
    clickAfterFrame(2, 3);
    const std::uint32_t start = played->screen.clock;
    EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); }));

    EXPECT_EQ(callsOf(Kind::DrawCell).size(), kRevealCells) << "the answer was revealed without a call";
    EXPECT_EQ(played->screen.label3, "0") << "the counter shows the loss through the final pause";
    EXPECT_FALSE(played->screen.reelsVisible);
    const auto hide = callsOf(Kind::HideReels);
    const auto close = callsOf(Kind::Close);
    ASSERT_EQ(hide.size(), 1u);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].time - hide[0].time, static_cast<std::uint32_t>(kFinalPause));
    EXPECT_GT(hide[0].time, start);
    EXPECT_FALSE(played->screen.startEnabled) << "the start button never came back";
    EXPECT_EQ(saved(), formatSaveLine(20, 7));
}

TEST_F(Turn, ClosingDuringTheFinalPauseStoresTheFreshStake) {
    load(kTwoInPlace, std::pair<i16, i16>{1, 7});
    played->s.ANSWER = {16, 16, 16};
    played->s.REELPOS = {144, 176, 208};
    played->game.Label1_Click(0);
    played->game.Label1_Click(1);
    clickAfterFrame(2, 3);
    // The reveal pays nothing and the game ends; the player closes the window as soon as the pause begins.
    played->screen.onPump = [&] {
        if (!played->screen.reelsVisible) played->screen.scheduleNow({HeadlessEvent::Kind::Close});
    };
    EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); }));
    const auto hide = callsOf(Kind::HideReels), close = callsOf(Kind::Close);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].time, hide[0].time) << "the close was handled at once, not after the pause";
    EXPECT_EQ(saved(), formatSaveLine(20, 7));
}

TEST_F(Turn, AClosedWindowStoresTheValuesOfThatMoment) {
    // A call paying 15 on 20 coins; times from the click on start.
    struct CloseCase {
        const char* during;
        std::uint32_t at;
        i16 score, record;
    };
    const CloseCase cases[] = {
        {"the slide", 2 * reveal::kSlideWait, 19, 0},
        {"the blink", kSlideLasts + 3 * reveal::kBlinkWait + 50, 19, 0},
        {"the count-up, after four coins", kCountUpStarts + 4 * reveal::kCoinWait + 50, 23, 23},
        {"the count-up, one coin short", kCountUpStarts + 14 * reveal::kCoinWait + 50, 33, 33},
    };
    for (const CloseCase& c : cases) {
        load(kTwoInPlace);
        for (i16 i = 0; i < 3; ++i) played->game.Label1_Click(i);
        played->screen.schedule(played->screen.clock + c.at, {HeadlessEvent::Kind::Close});
        EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); })) << c.during;
        EXPECT_EQ(saved(), formatSaveLine(c.score, c.record)) << c.during;
    }
}

TEST_F(Turn, ASpinNeverStoppedKeepsTheWindowAliveAndAClosePaysNothingBack) {
    load(kTwoInPlace, std::pair<i16, i16>{5, 9});
    played->screen.schedule(played->screen.clock + 60000, {HeadlessEvent::Kind::Close});
    EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); }));
    // A frame every 50 ms for a minute; the close, due as the last wait ends, is handled by the next one.
    EXPECT_EQ(callsOf(Kind::DrawReel).size(), 3u * 1201u);
    EXPECT_EQ(saved(), formatSaveLine(4, 9));
}

TEST_F(Turn, SixteenBitEdgesOfTheCoins) {
    {
        SCOPED_TRACE("a save holding -32768 cannot pay a coin: the game ends after the turn");
        load(kTwoInPlace, std::pair<i16, i16>{-32768, 0});
        for (i16 i = 0; i < 3; ++i) played->game.Label1_Click(i);
        EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); }));
        EXPECT_EQ(saved(), formatSaveLine(20, 0)) << "the payout never lifted SCORE above RECORD";
    }
    {
        SCOPED_TRACE("a save of 0 coins: the turn takes the game below zero, reveals nothing and ends it");
        load(kTwoInPlace, std::pair<i16, i16>{0, 3});
        played->game.Label1_Click(0);
        played->game.Label1_Click(1);
        clickAfterFrame(2, 1);
        EXPECT_TRUE(played->endsProgram([&] { played->game.Command1_Click(); }));
        EXPECT_TRUE(callsOf(Kind::DrawCell).empty());
        EXPECT_EQ(played->screen.label3, "-1");
        EXPECT_EQ(saved(), formatSaveLine(20, 3));
    }
    {
        SCOPED_TRACE("the count-up stops at 32767 instead of wrapping into debt");
        load(kTwoInPlace, std::pair<i16, i16>{32760, 32760});
        for (i16 i = 0; i < 3; ++i) played->game.Label1_Click(i);
        played->game.Command1_Click();
        EXPECT_EQ(played->s.SCORE, 32767);
        EXPECT_EQ(played->s.RECORD, 32767);
    }
}

}  // namespace
