// What the rules tell a listener, and when: scripted turns on the headless window, and whole games played with and
// without a listener, whose presentation must not differ by a call or a millisecond.
#include <algorithm>

#include "fixtures.h"
#include "game/save_file.h"
#include "game/scoring.h"
#include "testing/random_play.h"
#include "speech/collected_voice.h"
#include "ui/speech/both_hear.h"
#include "ui/speech/control_names.h"
#include "ui/speech/sentences.h"

namespace {

using Kind = PresentationCall::Kind;

std::string said(const ReelArray& a) {
    return std::to_string(a[0]) + " " + std::to_string(a[1]) + " " + std::to_string(a[2]);
}

// Writes down each fact as a line, with how many presentation calls had been made when it came.
class Heard final : public GameListener {
public:
    explicit Heard(const HeadlessPresentation& screen) : screen_(screen) {}

    void GameStarted(i16 SCORE, i16 RECORD) override { note("started " + std::to_string(SCORE) + " " + std::to_string(RECORD)); }
    void ReelHeld(i16 reel, i16 position, bool held) override {
        note((held ? "held " : "free ") + std::to_string(reel) + " " + std::to_string(position));
    }
    void SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) override {
        ItemEffects none{};
        note("spin " + said(REELPOS) + (effects == none ? "" : " effects " + said({static_cast<i16>(effects[0]), static_cast<i16>(effects[1]), static_cast<i16>(effects[2])})) +
             " found " + std::to_string(FOUND) + " hits " + std::to_string(HITS) + " coins " + std::to_string(SCORE));
    }
    void CoinsRanOut() override { note("ran out"); }
    void Revealed(const RevealFacts& f) override {
        revealed.push_back(f);
        note("revealed");
    }
    void GameEnded(i16 stake) override { note("ended " + std::to_string(stake)); }

    std::vector<std::string> lines;
    std::vector<std::size_t> callsBefore;  // the presentation calls made before each line
    std::vector<RevealFacts> revealed;

private:
    void note(std::string line) {
        lines.push_back(std::move(line));
        callsBefore.push_back(screen_.calls.size());
    }
    const HeadlessPresentation& screen_;
};

// The controls as told, each told change checked against what the window shows at that moment: the stop/hold
// buttons' colours, the start button's state, the counters' texts. Each change is written down as the controls read.
class ControlsSeen final : public GameListener {
public:
    explicit ControlsSeen(const HeadlessPresentation& screen) : screen_(screen) {}

    void StartEnabled(bool enabled) override {
        start_ = enabled;
        if (enabled != screen_.startEnabled) mismatches.push_back("start told " + std::to_string(enabled));
        note();
    }
    void ReelStatesChanged(const ReelStates& REELSTATE) override {
        reels_ = REELSTATE;
        for (std::size_t i = 0; i < 3; ++i)
            if (colourOf(REELSTATE[i]) != screen_.buttons[i]) mismatches.push_back("button " + std::to_string(i));
        note();
    }
    void CountersShown(i16 RECORD, i16 SCORE) override {
        if (std::to_string(RECORD) != screen_.label2 || std::to_string(SCORE) != screen_.label3)
            mismatches.push_back("counters " + std::to_string(RECORD) + " " + std::to_string(SCORE));
        counters.push_back(screen_.label3 + " " + screen_.label2);
    }

    std::vector<std::string> readings;  // "start|reel 1|reel 2|reel 3", a name with " (off)" where a press does nothing
    std::vector<std::string> counters;  // "SCORE RECORD" as each showing left them
    std::vector<std::string> mismatches;

private:
    static ButtonColour colourOf(ReelState state) {
        switch (state) {
            case ReelState::HOLD:
            case ReelState::HELD: return ButtonColour::Green;
            case ReelState::STOP: return ButtonColour::Red;
            default: return ButtonColour::DarkRed;
        }
    }
    static std::string read(const ControlReading& control) { return control.name + (control.enabled ? "" : " (off)"); }
    void note() {
        std::string line = read(startReading(start_, reels_));
        for (i16 i = 0; i < 3; ++i) line += "|" + read(reelReading(i, reels_[static_cast<std::size_t>(i)]));
        if (readings.empty() || readings.back() != line) readings.push_back(line);
    }

    const HeadlessPresentation& screen_;
    bool start_ = true;  // a new window's start button is enabled
    ReelStates reels_{};
};

double position(int k) { return k / 8.0; }
double speed(int k) { return k / 4.0; }
// Answers 16, 48, 80; reels start at 16, 48, 144; base speeds 12.
const std::deque<double> kTwoInPlace{position(1), position(1), position(2), position(2), position(3), position(5),
                                     speed(2),    speed(2),    speed(2)};

class Listened : public ::testing::Test {
protected:
    Listened() { screen.attach(game); }

    void load(std::optional<std::pair<i16, i16>> saved = std::nullopt) {
        if (saved) saves.line = formatSaveLine(saved->first, saved->second);
        game.Form_Load();
        screen.calls.clear();
        heard.lines.clear();
        heard.callsBefore.clear();
    }
    void clickAfterFrame(i16 button, int frame) {
        screen.schedule(screen.clock + 50 * static_cast<std::uint32_t>(frame - 1) + 1, {HeadlessEvent::Kind::ClickButton, button});
    }
    // Where in the presentation calls the first call of a kind was made; the end when none was.
    std::size_t firstOf(Kind kind) const {
        return static_cast<std::size_t>(std::find_if(screen.calls.begin(), screen.calls.end(), [&](const PresentationCall& c) { return c.kind == kind; }) -
                                        screen.calls.begin());
    }
    std::size_t lastOf(Kind kind) const {
        for (std::size_t k = screen.calls.size(); k > 0; --k)
            if (screen.calls[k - 1].kind == kind) return k - 1;
        return screen.calls.size();
    }

    Picture background{layout::kFormWidth, layout::kFormHeight, {1, 2, 0}};
    Picture sheet = coordinateSheet();  // the window keeps a reference to it
    HeadlessPresentation screen{background, sheet};
    ScriptedRandom random{kTwoInPlace};
    MemorySaveStore saves;
    Heard heard{screen};
    Game game{screen, random, saves, heard};
    GameState& s = game.state;
};

TEST_F(Listened, TheStartTellsTheRestoredCoinsOnce) {
    saves.line = formatSaveLine(37, 52);
    game.Form_Load();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"started 37 52"}));
}

TEST_F(Listened, HoldsAndReleasesTellTheReelAndWhereItRests_StopsTellNothing) {
    load();
    game.Label1_Click(1);
    game.Label1_Click(1);
    game.Label1_Click(2);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"held 1 48", "free 1 48", "held 2 144"}));
    heard.lines.clear();
    clickAfterFrame(0, 2);
    clickAfterFrame(0, 3);  // a stop taken back is refused
    clickAfterFrame(1, 2);
    game.Command1_Click();
    EXPECT_EQ(heard.lines.size(), 1u) << "only the spin's end: " << heard.lines.front();
}

TEST_F(Listened, ASpinThatGoesOnTellsThePayLineTheLampsAndTheCoinsOnceTheLampsAreLit) {
    load();
    s.ANSWER = {16, 48, 48};
    s.REELPOS = {48, 48, 304};
    s.BASESPEED[2] = 3;
    game.Label1_Click(0);
    game.Label1_Click(1);
    heard.lines.clear();
    heard.callsBefore.clear();
    clickAfterFrame(2, 1);
    game.Command1_Click();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"spin 48 48 16 found 3 hits 1 coins 19"}));
    EXPECT_GT(heard.callsBefore[0], lastOf(Kind::DrawLamp)) << "told after the lamps are lit";
}

// An item on the pay line changes its reel's base speed; the listener hears what it did, and nothing when it did not.
TEST_F(Listened, ItemEffectsFollowWhatTheItemDidToTheBaseSpeed) {
    struct Case {
        i16 rest, base;
        const char* heard;
    };
    for (const Case& c : {Case{112, 12, "effects 0 0 1"}, Case{112, 5, ""}, Case{272, 12, "effects 0 0 2"},
                          Case{272, kMaxBaseSpeed, ""}, Case{240, 12, ""}}) {
        load();
        s.ANSWER = {16, 16, 16};
        s.REELPOS = {48, 48, c.rest};
        s.BASESPEED[2] = c.base;
        game.Label1_Click(0);
        game.Label1_Click(2);  // reel 2 stays on the item; reel 1 spins, so the turn goes on with the puzzle
        heard.lines.clear();
        clickAfterFrame(1, 1);
        game.Command1_Click();
        ASSERT_EQ(heard.lines.size(), 1u) << c.rest << " " << c.base;
        const std::string& line = heard.lines[0];
        const bool toldEffects = line.find("effects") != std::string::npos;
        EXPECT_EQ(toldEffects, *c.heard != '\0') << line;
        if (toldEffects) EXPECT_NE(line.find(c.heard), std::string::npos) << line;
    }
}

TEST_F(Listened, ACallTellsItsResultOnceAfterTheLastCoinIsCounted) {
    load();
    for (i16 i = 0; i < 3; ++i) game.Label1_Click(i);
    heard.lines.clear();
    heard.callsBefore.clear();
    random.push({position(6)});
    game.Command1_Click();
    ASSERT_EQ(heard.lines, (std::vector<std::string>{"revealed"}));
    EXPECT_EQ(heard.callsBefore[0], lastOf(Kind::ShowCounters) + 1) << "after the count-up, not coin by coin";
    const RevealFacts expected{.call = true, .REELPOS = {16, 48, 144}, .ANSWER = {16, 48, 80}, .FOUND = 2, .HITS = 2,
                               .PAYOUT = 15, .SCORE = 34, .newRecord = true};
    EXPECT_EQ(heard.revealed.back(), expected);
}

TEST_F(Listened, ACallBelowTheRecordIsNoNewRecord) {
    load(std::pair<i16, i16>{10, 40});
    for (i16 i = 0; i < 3; ++i) game.Label1_Click(i);
    game.Command1_Click();
    ASSERT_FALSE(heard.revealed.empty());
    EXPECT_EQ(heard.revealed.back().SCORE, 24);
    EXPECT_FALSE(heard.revealed.back().newRecord);
}

TEST_F(Listened, RunningOutTellsItThenTheRevealThenTheEndBeforeTheWindowGoes) {
    load(std::pair<i16, i16>{1, 7});
    s.ANSWER = {16, 16, 16};
    s.REELPOS = {144, 176, 208};
    game.Label1_Click(0);
    game.Label1_Click(1);
    heard.lines.clear();
    heard.callsBefore.clear();
    clickAfterFrame(2, 3);
    EXPECT_THROW(game.Command1_Click(), ProgramEnd);
    ASSERT_EQ(heard.lines, (std::vector<std::string>{"ran out", "revealed", "ended 20"}));
    EXPECT_EQ(heard.callsBefore[0], firstOf(Kind::DrawCell)) << "said as the reveal begins";
    EXPECT_FALSE(heard.revealed.back().call);
    EXPECT_EQ(heard.revealed.back().REELPOS, (ReelArray{144, 176, 304}));
    EXPECT_EQ(heard.revealed.back().SCORE, 0);
    EXPECT_EQ(heard.callsBefore[2], firstOf(Kind::HideReels)) << "queued before the final pause and the close";
}

// The controls a front end mirrors (the page's buttons), told as the rules change them, read as a player hears them.
class ControlsTold : public ::testing::Test {
protected:
    ControlsTold() { screen.attach(game); }
    void clickAfterFrame(i16 button, int frame) {
        screen.schedule(screen.clock + 50 * static_cast<std::uint32_t>(frame - 1) + 1, {HeadlessEvent::Kind::ClickButton, button});
    }

    Picture background{layout::kFormWidth, layout::kFormHeight, {1, 2, 0}};
    Picture sheet = coordinateSheet();
    HeadlessPresentation screen{background, sheet};
    ScriptedRandom random{kTwoInPlace};
    MemorySaveStore saves;
    ControlsSeen seen{screen};
    Game game{screen, random, saves, seen};
};

TEST_F(ControlsTold, ATurnWithAHoldThenACallThatEndsTheGame) {
    saves.line = formatSaveLine(2, 5);
    game.Form_Load();
    game.Label1_Click(0);
    game.Label1_Click(0);
    game.Label1_Click(0);
    clickAfterFrame(1, 2);
    clickAfterFrame(1, 3);  // refused: a stop is not taken back, and nothing is told
    clickAfterFrame(0, 3);  // a held reel takes no press
    clickAfterFrame(2, 4);
    game.Command1_Click();
    const std::vector<std::string> turn{
        "Start, one coin|Reel 1: hold|Reel 2: hold|Reel 3: hold",
        "Start, one coin|Reel 1: held|Reel 2: hold|Reel 3: hold",
        "Start, one coin|Reel 1: hold|Reel 2: hold|Reel 3: hold",
        "Start, one coin|Reel 1: held|Reel 2: hold|Reel 3: hold",
        "Start, one coin (off)|Reel 1: held|Reel 2: hold|Reel 3: hold",
        "Start, one coin (off)|Reel 1: held (off)|Reel 2: stop|Reel 3: stop",
        "Start, one coin (off)|Reel 1: held (off)|Reel 2: stopped (off)|Reel 3: stop",
        "Start, one coin (off)|Reel 1: held (off)|Reel 2: stopped (off)|Reel 3: stopped (off)",
        "Start, one coin (off)|Reel 1: held|Reel 2: hold|Reel 3: hold",
        "Start, one coin|Reel 1: held|Reel 2: hold|Reel 3: hold",
    };
    EXPECT_EQ(seen.readings, turn);
    EXPECT_EQ(seen.counters, (std::vector<std::string>{"2 5", "1 5"}));

    seen.readings.clear();
    game.state.REELPOS = {16, 16, 16};
    game.state.ANSWER = {48, 48, 48};  // the call finds nothing
    game.Label1_Click(1);
    game.Label1_Click(2);
    random.push({position(6)});
    EXPECT_THROW(game.Command1_Click(), ProgramEnd) << "the call spends the last coin and pays nothing";
    const std::vector<std::string> call{
        "Start, one coin|Reel 1: held|Reel 2: held|Reel 3: hold",
        "Call, one coin|Reel 1: held|Reel 2: held|Reel 3: held",
        "Call, one coin (off)|Reel 1: held|Reel 2: held|Reel 3: held",
        "Call, one coin (off)|Reel 1: held (off)|Reel 2: held (off)|Reel 3: held (off)",
        "Start, one coin (off)|Reel 1: hold|Reel 2: hold|Reel 3: hold",  // the new puzzle, in the final pause
    };
    EXPECT_EQ(seen.readings, call);
    EXPECT_EQ(seen.mismatches, std::vector<std::string>{});
}

// Whole games: the presentation calls, with their times, are the same whoever listens, to the sentences and to the
// controls.
TEST(ListeningChangesNothing, WholeGamesShowTheSameCallsAtTheSameTimes) {
    CollectedVoice voice;
    Narrator narrator(voice);
    class Controls final : public GameListener {
    public:
        void StartEnabled(bool) override { ++told; }
        void ReelStatesChanged(const ReelStates&) override { ++told; }
        void CountersShown(i16, i16) override { ++told; }
        long told = 0;
    } controls;
    BothHear listener(narrator, controls);
    const SoakReport alone = playRandomly(1500, 77, Game::nobodyListens(), true);
    const SoakReport listened = playRandomly(1500, 77, listener, true);
    EXPECT_GT(voice.sentences.size(), 1500u);
    EXPECT_GT(controls.told, 3 * 1500);
    EXPECT_EQ(std::count_if(voice.sentences.begin(), voice.sentences.end(),
                            [](const std::string& line) { return line.starts_with("Game over"); }),
              listened.gamesEnded);
    EXPECT_GT(listened.gamesEnded, 0);
    ASSERT_EQ(alone.shown.size(), listened.shown.size());
    EXPECT_TRUE(alone.shown == listened.shown);
    EXPECT_TRUE(alone.failures.empty() && listened.failures.empty());
}

}  // namespace
