// What the rules tell their hearers, and when: scripted turns on the headless window, every hearer told each fact
// once and in order after the window, and whole games played with and without listeners, whose presentation must not
// differ by a call or a millisecond.
#include <algorithm>

#include "fixtures.h"
#include "game/save_file.h"
#include "game/scoring.h"
#include "testing/random_play.h"
#include "ui/speech/collected_voice.h"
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
    Game game{screen, random, saves, {&heard}};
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

// Every hearer of a game writes what it was told into one log they share, with how many presentation calls the window
// had been asked for by then: the controls as told, and the facts by name.
struct Telling {
    int hearer;
    std::string told;
    std::size_t shownBefore;
};

std::string said(const ReelStates& states) {
    static constexpr const char* kNames[] = {"FREE", "HOLD", "SPIN", "HELD", "STOP"};
    std::string line = "reels";
    for (ReelState state : states) line += std::string(" ") + kNames[static_cast<std::size_t>(state)];
    return line;
}

class Transcribing final : public GameListener {
public:
    Transcribing(int hearer, std::vector<Telling>& log, const HeadlessPresentation& screen)
        : hearer_(hearer), log_(log), screen_(screen) {}

    void GameStarted(i16, i16) override { note("started"); }
    void ReelHeld(i16 reel, i16, bool held) override { note((held ? "held " : "free ") + std::to_string(reel)); }
    void SpinEnded(const ReelArray&, const ItemEffects&, i16, i16, i16) override { note("spin"); }
    void CoinsRanOut() override { note("ran out"); }
    void Revealed(const RevealFacts&) override { note("revealed"); }
    void GameEnded(i16 stake) override { note("ended " + std::to_string(stake)); }
    void StartEnabled(bool enabled) override { note(enabled ? "start on" : "start off"); }
    void ReelStatesChanged(const ReelStates& REELSTATE) override { note(said(REELSTATE)); }
    void CountersShown(i16 RECORD, i16 SCORE) override {
        note("coins " + std::to_string(SCORE) + " record " + std::to_string(RECORD));
    }

private:
    void note(std::string told) { log_.push_back({hearer_, std::move(told), screen_.calls.size()}); }

    int hearer_;
    std::vector<Telling>& log_;
    const HeadlessPresentation& screen_;
};

// Whether the window's last calls before a telling showed that control: a control told is one the window has shown.
bool windowShowedFirst(const std::vector<PresentationCall>& calls, std::size_t before, const std::string& told) {
    const auto last = [&](std::size_t back) -> const PresentationCall* {
        return back <= before ? &calls[before - back] : nullptr;
    };
    if (told.starts_with("start ")) {
        const PresentationCall* c = last(1);
        return c && c->kind == Kind::EnableStart && c->args == std::vector<i16>{told == "start on"};
    }
    if (told.starts_with("coins ")) {
        const PresentationCall* c = last(1);
        return c && c->kind == Kind::ShowCounters &&
               told == "coins " + std::to_string(c->args[1]) + " record " + std::to_string(c->args[0]);
    }
    if (told.starts_with("reels ")) {
        for (i16 button = 0; button < 3; ++button) {
            const PresentationCall* c = last(static_cast<std::size_t>(3 - button));
            if (!c || c->kind != Kind::SetButtonColour || c->args[0] != button) return false;
        }
    }
    return true;  // a fact shows nothing
}

// One game from its start to the end of a turn, told to three hearers besides the window: each hears every fact and
// control change once, in the order the hearers were given, and the window has shown each control before the first
// of them hears it.
TEST(Hearers, AWholeTurnReachesEveryHearerInOrderOnceAfterTheWindow) {
    struct Case {
        const char* name;
        std::pair<i16, i16> saved;                  // SCORE and RECORD
        ReelArray answer, reelsAt;                  // set once the first puzzle is made
        std::vector<i16> before;                    // stop/hold presses between turns
        std::vector<std::pair<i16, int>> during;    // a stop/hold press after the given frame of the turn
        std::vector<std::string> told;              // what each hearer hears, from the start to the turn's end
    };
    const Case cases[] = {
        {"a spin that goes on, a hold let go and taken again, presses the turn refuses", {2, 5}, {16, 48, 80},
         {16, 48, 144}, {0, 0, 0}, {{1, 2}, {1, 3}, {0, 3}, {2, 4}},
         {"reels FREE FREE FREE", "coins 2 record 5", "started",
          "reels HOLD FREE FREE", "held 0", "reels FREE FREE FREE", "free 0", "reels HOLD FREE FREE", "held 0",
          "start off", "coins 1 record 5", "reels HELD SPIN SPIN", "reels HELD STOP SPIN", "reels HELD STOP STOP",
          "spin", "reels HOLD FREE FREE", "start on"}},
        {"a call that pays two coins, coin by coin, to a new record", {2, 2}, {16, 80, 80}, {48, 16, 16}, {0, 1, 2}, {},
         {"reels FREE FREE FREE", "coins 2 record 2", "started",
          "reels HOLD FREE FREE", "held 0", "reels HOLD HOLD FREE", "held 1", "reels HOLD HOLD HOLD", "held 2",
          "start off", "coins 1 record 2", "reels HELD HELD HELD", "coins 2 record 2", "coins 3 record 3", "revealed",
          "reels FREE FREE FREE", "start on"}},
        {"the last coin spent: the reveal, a new puzzle and the end, the start left grey", {1, 7}, {16, 16, 16},
         {144, 176, 208}, {0, 1}, {{2, 3}},
         {"reels FREE FREE FREE", "coins 1 record 7", "started",
          "reels HOLD FREE FREE", "held 0", "reels HOLD HOLD FREE", "held 1",
          "start off", "coins 0 record 7", "reels HELD HELD SPIN", "reels HELD HELD STOP", "ran out", "revealed",
          "reels FREE FREE FREE", "ended 20"}},
    };
    constexpr int kHearers = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPresentation screen;
        ScriptedRandom random{kTwoInPlace};
        MemorySaveStore saves;
        saves.line = formatSaveLine(c.saved.first, c.saved.second);
        std::vector<Telling> log;
        Transcribing first(0, log, screen), second(1, log, screen), third(2, log, screen);
        Game game(screen, random, saves, {&first, &second, &third});
        screen.attach(game);

        game.Form_Load();
        game.state.ANSWER = c.answer;
        game.state.REELPOS = c.reelsAt;
        for (i16 button : c.before) game.Label1_Click(button);
        for (const auto& [button, frame] : c.during)
            screen.schedule(screen.clock + 50 * static_cast<std::uint32_t>(frame - 1) + 1,
                            {HeadlessEvent::Kind::ClickButton, button});
        try {
            game.Command1_Click();
        } catch (const ProgramEnd&) {
        }

        ASSERT_EQ(log.size() % kHearers, 0u);
        std::vector<std::string> heard;
        for (std::size_t at = 0; at < log.size(); at += kHearers) {
            for (int k = 0; k < kHearers; ++k) {
                const Telling& telling = log[at + static_cast<std::size_t>(k)];
                EXPECT_EQ(telling.hearer, k) << telling.told;
                EXPECT_EQ(telling.told, log[at].told) << "hearer " << k;
                EXPECT_EQ(telling.shownBefore, log[at].shownBefore) << telling.told;
            }
            EXPECT_TRUE(windowShowedFirst(screen.calls, log[at].shownBefore, log[at].told)) << log[at].told;
            heard.push_back(log[at].told);
        }
        EXPECT_EQ(heard, c.told);

        // The window was told each control once: a button per reel for each change of the reels' states.
        const auto count = [](const auto& from, auto counted) { return std::count_if(from.begin(), from.end(), counted); };
        const auto told = [&](const char* prefix) {
            return count(heard, [&](const std::string& line) { return line.starts_with(prefix); });
        };
        const auto shown = [&](Kind kind) { return count(screen.calls, [&](const PresentationCall& call) { return call.kind == kind; }); };
        EXPECT_EQ(shown(Kind::EnableStart), told("start "));
        EXPECT_EQ(shown(Kind::ShowCounters), told("coins "));
        EXPECT_EQ(shown(Kind::SetButtonColour), 3 * told("reels "));
    }
}

// The window's buttons take the colour of their reels' states as the rules change them: a hold is green through the
// turn it is kept for, a stop red until the turn ends, and a new puzzle lets every hold go.
TEST(WindowControls, EachButtonShowsItsReelsState) {
    HeadlessPresentation screen;
    WindowControls window(screen);
    using enum ReelState;
    using enum ButtonColour;
    struct Case {
        ReelStates told;
        std::array<ButtonColour, 3> shown;
    };
    for (const Case& c : {Case{{FREE, HOLD, FREE}, {DarkRed, Green, DarkRed}}, {{SPIN, HELD, STOP}, {DarkRed, Green, Red}},
                          {{STOP, HELD, STOP}, {Red, Green, Red}}, {{FREE, HOLD, FREE}, {DarkRed, Green, DarkRed}},
                          {{FREE, FREE, FREE}, {DarkRed, DarkRed, DarkRed}}}) {
        window.ReelStatesChanged(c.told);
        EXPECT_EQ(screen.buttons, c.shown) << said(c.told);
    }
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
    const SoakReport alone = playRandomly(1500, 77, {}, true);
    const SoakReport listened = playRandomly(1500, 77, {&narrator, &controls}, true);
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
