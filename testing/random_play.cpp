// The soak: random play on the headless window, with the rules' invariants checked after every turn.
#include "random_play.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/game.h"
#include "game/save_file.h"
#include "game/scoring.h"
#include "memory_save_store.h"
#include "ui/headless/headless_presentation.h"

namespace {

// Draws from the soak's own engine by reference, so one seed drives both the game's randomness and
// the soak's choices in a single stream; reseedFromClock does nothing, so the clock never enters.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::mt19937_64& engine) : engine_(engine) {}
    void reseedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64& engine_;
};

// One run of the program: screen and random are declared before game, so both exist when game is
// built with references to them; the constructor then attaches the screen and runs Form_Load.
struct Session {
    Session(std::mt19937_64& engine, SaveStore& saves, const std::vector<GameListener*>& listeners)
        : random(engine), game(screen, random, saves, listeners) {
        screen.attach(game);
        game.Form_Load();
    }
    HeadlessPresentation screen;
    SeededRandom random;
    Game game;
};

class Soak {
public:
    Soak(long turns, std::uint64_t seed, const std::vector<GameListener*>& listeners, bool keepCalls)
        : turns_(turns), engine_(seed), listeners_(listeners), keepCalls_(keepCalls) {}

    // A turn that ends the program gets a fresh Session on the same engine and the same
    // MemorySaveStore, so the next game loads the save the last one left; the loop stops after
    // turns_ turns or at the tenth failure.
    SoakReport run() {
        auto session = std::make_unique<Session>(engine_, saves_, listeners_);
        for (report_.turns = 0; report_.turns < turns_ && report_.failures.size() < 10; ++report_.turns)
            if (!playTurn(*session)) session = std::make_unique<Session>(engine_, saves_, listeners_);
        return report_;
    }

private:
    // Keeps only the first ten failures, each prefixed with its turn, e.g. "turn 7: a reel left
    // -16 to 335".
    void expect(bool promise, const std::string& what) {
        if (!promise && report_.failures.size() < 10)
            report_.failures.push_back("turn " + std::to_string(report_.turns) + ": " + what);
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    // Uniform over 0 to n-1, so n must be at least 1; below(3) picks one of the three buttons.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // Plays one turn; false when the program ended in it (a close, or the end of the game).
    bool playTurn(Session& session) {
        GameState& s = session.game.state;
        HeadlessPresentation& screen = session.screen;
        // Copied before any click, so the checks see the whole turn's effect.
        const GameState before = s;

        // Between turns: a few clicks on the buttons, and now and then all three held for a call.
        for (int clicks = below(4); clicks > 0; --clicks) session.game.Label1_Click(static_cast<i16>(below(3)));
        if (chance(0.1))
            for (i16 i = 0; i < 3; ++i)
                if (s.REELSTATE[i] == ReelState::FREE) session.game.Label1_Click(i);
        const ReelStates heldAtStart = s.REELSTATE;
        // The turn counts as a call only when all three reels are held as Command1_Click starts.
        const bool call = std::all_of(heldAtStart.begin(), heldAtStart.end(), [](ReelState r) { return r == ReelState::HOLD; });

        // During the turn: clicks on any button at random moments, and once in a while the window is closed.
        const int patience = 1 + below(60);
        // A close comes in about one turn in 500, at pump 0 to 199; a turn with fewer pumps than
        // closeAt is never closed.
        const bool closeInTurn = chance(0.002);
        const int closeAt = below(200);
        screen.calls.clear();
        screen.pumps = 0;
        screen.onPump = [&] {
            if (closeInTurn && static_cast<int>(screen.pumps) == closeAt) screen.scheduleNow({HeadlessEvent::Kind::Close});
            if (chance(0.15) || static_cast<int>(screen.pumps) > patience)
                session.game.Label1_Click(static_cast<i16>(below(3)));
            for (i16 i = 0; i < 3; ++i) {
                // Checked on every pump, so a reel out of range is caught mid-spin, not only at
                // rest.
                expect(s.REELPOS[i] >= -16 && s.REELPOS[i] <= 335, "a reel left -16 to 335");
                expect(s.SPEED[i] >= 0 && s.SPEED[i] <= s.BASESPEED[i], "a speed out of its range");
            }
        };

        std::optional<GameState> atEnd;
        try {
            // ProgramEnd leaves this call when the program ends; the state is copied at that
            // moment for checkEnd.
            session.game.Command1_Click();
        } catch (const ProgramEnd&) {
            atEnd = s;
        }
        report_.calls += call;
        if (keepCalls_) report_.shown.insert(report_.shown.end(), screen.calls.begin(), screen.calls.end());

        // Any DrawCell call marks a turn that drew the reveal.
        const bool revealed = std::any_of(screen.calls.begin(), screen.calls.end(),
                                          [](const PresentationCall& c) { return c.kind == PresentationCall::Kind::DrawCell; });
        report_.reveals += revealed;
        if (revealed) checkReveal(screen, before, s, atEnd.has_value());
        if (atEnd) return checkEnd(screen, *atEnd);

        checkBetweenTurns(s, before, heldAtStart, revealed);
        if (!revealed) checkLamps(screen, s);
        return true;
    }

    // After every turn no reel moves and each is FREE or HOLD; in a turn without a reveal, held
    // reels must stay put and spun ones must come to rest.
    void checkBetweenTurns(const GameState& s, const GameState& before, const ReelStates& heldAtStart, bool revealed) {
        for (std::size_t i = 0; i < 3; ++i) {
            expect(s.SPEED[i] == 0, "a reel still moving between turns");
            expect(s.REELSTATE[i] == ReelState::FREE || s.REELSTATE[i] == ReelState::HOLD, "a turn state left over");
            expect(s.BASESPEED[i] >= 3 && s.BASESPEED[i] <= kMaxBaseSpeed, "a base speed out of bounds");
            if (revealed) continue;
            if (heldAtStart[i] == ReelState::HOLD) {
                expect(s.REELPOS[i] == before.REELPOS[i] && s.REELSTATE[i] == ReelState::HOLD, "a held reel moved or lost its hold");
            } else {
                // A spun reel rests on a symbol: 16 plus a multiple of 32, from 16 to 304, so one
                // of ten positions.
                expect(s.REELPOS[i] % 32 == 16 && s.REELPOS[i] >= 16 && s.REELPOS[i] <= 304, "a reel rests off a symbol");
                expect(s.REELSTATE[i] == ReelState::FREE, "a spun reel kept a hold");
            }
        }
        expect(s.FRAMEWAIT == 50, "the frame wait changed");
        if (!revealed) {
            // A continue costs one coin, except from INT16_MIN, where any score passes.
            expect(s.SCORE == before.SCORE - 1 || before.SCORE == INT16_MIN, "a continue did not cost exactly a coin");
            expect(s.RECORD == before.RECORD, "RECORD moved outside a count-up");
            expect(s.ANSWER == before.ANSWER, "the answer changed within a puzzle");
        }
    }

    void checkLamps(const HeadlessPresentation& screen, const GameState& s) {
        // The turn's score is recomputed from the resting reels (on a copy: scoring applies the items).
        GameState copy = s;
        const SpinScore score = SCORESPIN(copy);
        int found = 0, hits = 0;
        for (const PresentationCall& c : screen.calls)
            if (c.kind == PresentationCall::Kind::DrawLamp) {
                // A lamp's third argument is 1 for a found symbol and 2 for a hit, compared with
                // FOUND and HITS.
                found += c.args[2] == 1;
                hits += c.args[2] == 2;
            }
        expect(found == score.FOUND && hits == score.HITS, "the lamps disagree with the score");
        expect(0 <= score.HITS && score.HITS <= score.FOUND && score.FOUND <= 3, "counts out of order");
    }

    void checkReveal(const HeadlessPresentation& screen, const GameState& before, const GameState& after, bool ended) {
        // The last twelve cells drawn are the final, marked blink: reels on row 0, answers on row 32.
        std::vector<PresentationCall> cells;
        for (const PresentationCall& c : screen.calls)
            if (c.kind == PresentationCall::Kind::DrawCell) cells.push_back(c);
        // A full reveal draws 17 × 6 + 5 × 12 = 162 cells.
        if (cells.size() != 17 * 6 + 5 * 12) return;  // closed during the reveal
        int reelExact = 0, answerExact = 0, answerCross = 0;
        // Reads the last six cells drawn: row 32 is an answer, mark 2 an exact match, and mark 1
        // on an answer a cross.
        for (std::size_t k = cells.size() - 6; k < cells.size(); ++k) {
            const bool answerRow = cells[k].args[1] == 32;
            const i16 mark = cells[k].args[3];
            (answerRow ? answerExact : reelExact) += mark == 2;
            answerCross += answerRow && mark == 1;
        }
        // Hits are the exact answers and found adds the crosses: one exact and one cross give hits
        // 1, found 2.
        const i16 hits = static_cast<i16>(answerExact), found = static_cast<i16>(answerExact + answerCross);
        expect(reelExact == answerExact, "exact marks differ between reels and answers");
        // Besides hits above found or found above 3, hits 2 with found 3 is ruled out.
        expect(hits <= found && found <= 3 && !(hits == 2 && found == 3), "impossible counts");
        const i16 payout = PAYTABLE(hits, found);
        // The only payouts PAYTABLE may give.
        static constexpr i16 kPayouts[] = {0, 2, 3, 10, 11, 15, 30, 31, 45};
        expect(std::find(std::begin(kPayouts), std::end(kPayouts), payout) != std::end(kPayouts), "a payout off the table");

        int shown = 0;
        for (const PresentationCall& c : screen.calls) shown += c.kind == PresentationCall::Kind::ShowCounters;
        // At most one counter display per coin paid, plus one.
        expect(shown <= 1 + payout, "coins counted beyond the payout");
        expect(after.RECORD >= before.RECORD, "RECORD fell");
        if (ended) return;  // closed during the count-up, or the game ended with a fresh stake
        // No coin is taken from a score of INT16_MIN.
        const int coin = before.SCORE == INT16_MIN ? 0 : 1;
        // Capped at 32767: a score of 32760 with payout 30 gives 32760 - 1 + 30 = 32789, so 32767.
        expect(after.SCORE == std::min(before.SCORE - coin + payout, 32767), "the count-up paid the wrong amount");
        // RECORD moves only with a counted coin; once SCORE passes it the two rise together to the end.
        const i16 record = payout > 0 && after.SCORE > before.RECORD ? after.SCORE : before.RECORD;
        expect(after.RECORD == record,
               "RECORD did not follow the count-up: " + std::to_string(before.SCORE) + "/" +
                   std::to_string(before.RECORD) + " became " + std::to_string(after.SCORE) + "/" +
                   std::to_string(after.RECORD));
    }

    bool checkEnd(const HeadlessPresentation& screen, const GameState& s) {
        // A HideReels call tells a game over from a closed window.
        const bool gameOver = std::any_of(screen.calls.begin(), screen.calls.end(),
                                          [](const PresentationCall& c) { return c.kind == PresentationCall::Kind::HideReels; });
        (gameOver ? report_.gamesEnded : report_.closes) += 1;
        if (gameOver) expect(s.SCORE == kFreshStake, "the game ended without a fresh stake");
        // Either way the save in memory must hold the final SCORE and RECORD as formatSaveLine
        // writes them.
        expect(saves_.line == formatSaveLine(s.SCORE, s.RECORD), "the save differs from the values at the end");
        // False makes run start a new Session.
        return false;
    }

    long turns_;
    std::mt19937_64 engine_;
    std::vector<GameListener*> listeners_;
    bool keepCalls_;
    // Outlives every Session, carrying the save from one game to the next.
    MemorySaveStore saves_;
    SoakReport report_;
};

}  // namespace

// Each call builds a fresh Soak, so the engine, save and report start anew from the seed.
SoakReport playRandomly(long turns, std::uint64_t seed, const std::vector<GameListener*>& listeners, bool keepCalls) {
    return Soak(turns, seed, listeners, keepCalls).run();
}
