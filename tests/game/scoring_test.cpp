// Scoring a spin: items, exact and cross matches with their tie-breaks, and the payout table.
#include <map>
#include <random>

#include "fixtures.h"
#include "game/scoring.h"

namespace {

// M and X are the item positions; answers never hold them, as the answer symbols of the
// random-board test show.
constexpr i16 A = 16, B = 48, C = 80, M = kMagnifierPosition, X = kBombPosition;
// Marks, short enough to read as a board: none, cross, exact.
constexpr Mark o = Mark::None, x = Mark::Cross, E = Mark::Exact;

// hits counts columns where answer and reel agree, found counts matches in any column, and each
// mark row gives none, cross or exact per column.
struct ScoreCase {
    const char* name;
    ReelArray answers, reels;
    i16 hits, found;
    Marks reelMarks, answerMarks;
    i16 payout;
};

TEST(Scoring, WorkedBoards) {
    // A reel serves at most one answer slot and ties go to the lower index: against {A, B, C},
    // reels {B, A, A} give A to reel 1 and leave reel 2 unmarked. Item reels are crossed on the
    // reel row yet never counted in found.
    const ScoreCase cases[] = {
        {"one exact, two crosses", {A, B, B}, {B, B, A}, 1, 3, {x, E, x}, {x, E, x}, 31},
        {"a reel serves one slot only", {A, A, B}, {B, C, A}, 0, 2, {x, o, x}, {x, o, x}, 10},
        {"the lower reel is taken", {A, B, C}, {B, A, A}, 0, 2, {x, x, o}, {x, x, o}, 10},
        {"two exact and nothing else", {A, A, A}, {A, B, A}, 2, 2, {E, o, E}, {E, o, E}, 15},
        {"a magnifier among matches", {A, B, C}, {M, A, B}, 0, 2, {x, x, x}, {x, x, o}, 10},
        {"all exact", {A, B, C}, {A, B, C}, 3, 3, {E, E, E}, {E, E, E}, 45},
        {"all on items", {A, B, C}, {M, X, M}, 0, 0, {x, x, x}, {o, o, o}, 0},
        {"one answer symbol on every reel", {A, B, C}, {A, A, A}, 1, 1, {E, o, o}, {E, o, o}, 3},
        {"row 0 and row 10 look alike but differ", {-16, B, C}, {304, 16, 16}, 0, 0, {o, o, o}, {o, o, o}, 0},
        {"-16 matches a reel still standing there", {-16, B, C}, {-16, 16, 16}, 1, 1, {E, o, o}, {E, o, o}, 3},
        {"one cross", {A, B, C}, {C, 144, 304}, 0, 1, {x, o, o}, {o, o, x}, 2},
        {"found all, none in place", {A, B, C}, {B, C, A}, 0, 3, {x, x, x}, {x, x, x}, 30},
    };
    for (const ScoreCase& c : cases) {
        GameState s;
        s.ANSWER = c.answers;
        s.REELPOS = c.reels;
        s.BASESPEED = {10, 10, 10};
        const SpinScore score = SCORESPIN(s);
        EXPECT_EQ(score.HITS, c.hits) << c.name;
        EXPECT_EQ(score.FOUND, c.found) << c.name;
        EXPECT_EQ(score.REELMARK, c.reelMarks) << c.name;
        EXPECT_EQ(score.ANSMARK, c.answerMarks) << c.name;
        // PAYTABLE adds a part for found (0, 2, 10, 30) to one for hits (0, 1, 5, 15): hits 1 and
        // found 3 pay 1 + 30 = 31.
        EXPECT_EQ(PAYTABLE(score.HITS, score.FOUND), c.payout) << c.name;
    }
}

TEST(Scoring, ItemsChangeTheBaseSpeedEveryTimeTheyAreScored) {
    GameState s;
    s.ANSWER = {A, B, C};
    s.REELPOS = {M, X, M};
    s.BASESPEED = {6, 5, 14};
    SCORESPIN(s);
    // The magnifier takes 3 off a base speed above 5 (6 to 3, 14 to 11), and the bomb adds 3 (5 to
    // 8).
    EXPECT_EQ(s.BASESPEED, (ReelArray{3, 8, 11}));
    SCORESPIN(s);
    EXPECT_EQ(s.BASESPEED, (ReelArray{3, 11, 8})) << "3 is not above 5, so the magnifier leaves it";
    s.BASESPEED = {5, 317, 6};
    SCORESPIN(s);
    // 5 is left alone, and the bomb's addition to 317 is clamped at kMaxBaseSpeed.
    EXPECT_EQ(s.BASESPEED, (ReelArray{5, kMaxBaseSpeed, 3}));
}

TEST(Scoring, CountsAgreeWithTheirDefinitionOnRandomBoards) {
    const std::array<i16, 11> symbols{-16, 16, 48, 80, 112, 144, 176, 208, 240, 272, 304};
    const std::array<i16, 9> answerSymbols{-16, 16, 48, 80, 144, 176, 208, 240, 304};
    // A fixed seed gives the same 5000 boards on every run.
    std::mt19937 engine(2024);
    const auto pick = [&](const auto& from) { return from[engine() % from.size()]; };
    for (int board = 0; board < 5000; ++board) {
        GameState s;
        for (std::size_t i = 0; i < 3; ++i) {
            s.ANSWER[i] = pick(answerSymbols);
            s.REELPOS[i] = pick(symbols);
            s.BASESPEED[i] = 10;
        }
        const GameState before = s;
        const SpinScore score = SCORESPIN(s);

        // FOUND: summed over answer values, the smaller of how often the answer and the reels hold it.
        std::map<i16, int> inAnswer, onReels;
        for (i16 a : s.ANSWER) ++inAnswer[a];
        for (i16 r : s.REELPOS) ++onReels[r];
        int found = 0, hits = 0;
        // A multiset intersection: answers {A, A, B} and reels {B, C, A} give min(2, 1) + min(1,
        // 1) = 2.
        for (const auto& [value, count] : inAnswer) found += std::min(count, onReels[value]);
        for (std::size_t i = 0; i < 3; ++i) hits += s.ANSWER[i] == s.REELPOS[i];
        ASSERT_EQ(score.FOUND, found);
        ASSERT_EQ(score.HITS, hits);

        const auto count = [](const Marks& marks, Mark mark) { return std::count(marks.begin(), marks.end(), mark); };
        int items = 0;
        for (i16 r : s.REELPOS) items += r == M || r == X;
        ASSERT_EQ(count(score.REELMARK, Mark::Exact), hits);
        ASSERT_EQ(count(score.ANSMARK, Mark::Exact), hits);
        ASSERT_EQ(count(score.ANSMARK, Mark::Cross), found - hits);
        // Items match no answer, so their reel crosses come on top of found - hits.
        ASSERT_EQ(count(score.REELMARK, Mark::Cross), found - hits + items);
        for (std::size_t i = 0; i < 3; ++i)
            ASSERT_EQ(score.REELMARK[i] == Mark::Exact, score.ANSMARK[i] == Mark::Exact) << "exact marks stand in the same columns";
        // With two columns exact, the third answer could only be matched by the third reel, which
        // would make a third hit.
        ASSERT_FALSE(hits == 2 && found == 3);
        // SCORESPIN may change BASESPEED but not positions or answers, and scoring again after
        // those speed changes must give the same result.
        ASSERT_EQ(s.REELPOS, before.REELPOS);
        ASSERT_EQ(s.ANSWER, before.ANSWER);
        ASSERT_EQ(SCORESPIN(s), score) << "the same positions score the same";
    }
}

TEST(Payout, TableForEveryPossibleCount) {
    const i16 expected[4][4] = {{0, 2, 10, 30}, {1, 3, 11, 31}, {5, 7, 15, 35}, {15, 17, 25, 45}};
    for (i16 hits = 0; hits <= 3; ++hits)
        for (i16 found = 0; found <= 3; ++found) EXPECT_EQ(PAYTABLE(hits, found), expected[hits][found]);
}

}  // namespace
