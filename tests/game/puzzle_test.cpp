// A new puzzle: the rounding of the draws, their fixed order, and what MONDAI leaves alone.
#include <map>

#include "fixtures.h"
#include "game/puzzle.h"

namespace {

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {4.5, 4}, {5.5, 6},
                                            {6.5, 6}, {7.5, 8}, {0.49, 0}, {0.51, 1}, {7.49, 7}, {7.99, 8}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(Mondai, TakesItsNineDrawsInAFixedOrder) {
    // r chosen so that 8r (or 4r for the speeds) lands exactly on a half, or plainly inside a step.
    PlayedGame played({
        0.5 / 8,  // ANSWER(0): 8r = 0.5 -> k 0 -> -16
        2.5 / 8,  // REELPOS(0): 8r = 2.5 -> k 2 -> 48
        4.5 / 8,  // ANSWER(1): k 4 -> 112, the magnifier, becomes 304
        3.5 / 8,  // REELPOS(1): k 4 -> 112, a reel may start on the magnifier
        7.5 / 8,  // ANSWER(2): k 8 -> 240
        0.9,      // REELPOS(2): 8r = 7.2 -> k 7 -> 208
        0.5 / 4,  // BASESPEED(0): 4r = 0.5 -> 0 -> 10
        1.5 / 4,  // BASESPEED(1): 4r = 1.5 -> 2 -> 12
        0.99,     // BASESPEED(2): 4r = 3.96 -> 4 -> 14
    });
    played.game.Form_Load();
    EXPECT_EQ(played.random.draws, 9);
    EXPECT_EQ(played.random.reseeds, 1);
    EXPECT_EQ(played.s.ANSWER, (ReelArray{-16, 304, 240}));
    EXPECT_EQ(played.s.REELPOS, (ReelArray{48, 112, 208}));
    EXPECT_EQ(played.s.BASESPEED, (ReelArray{10, 12, 14}));
}

TEST(Mondai, ReleasesEveryHoldAndLeavesCoinsAndSpeedsAlone) {
    PlayedGame played;
    played.s.REELSTATE = {ReelState::HOLD, ReelState::STOP, ReelState::HELD};
    played.s.SPEED = {3, 0, 7};
    played.s.SCORE = -4;
    played.s.RECORD = 99;
    played.s.FRAMEWAIT = 1;
    for (i16 i = 0; i < 3; ++i) played.screen.SetButtonColour(i, ButtonColour::Green);
    MONDAI(played.game);
    EXPECT_EQ(played.s.REELSTATE, (ReelStates{ReelState::FREE, ReelState::FREE, ReelState::FREE}));
    EXPECT_EQ(played.screen.buttons, (std::array<ButtonColour, 3>{ButtonColour::DarkRed, ButtonColour::DarkRed, ButtonColour::DarkRed}));
    EXPECT_EQ(played.s.FRAMEWAIT, 50);
    EXPECT_EQ(played.s.SPEED, (ReelArray{3, 0, 7}));
    EXPECT_EQ(played.s.SCORE, -4);
    EXPECT_EQ(played.s.RECORD, 99);
    for (const PresentationCall& call : played.screen.calls)
        EXPECT_EQ(call.kind, PresentationCall::Kind::SetButtonColour) << "a new puzzle draws nothing";
}

TEST(Mondai, AnswersAndStartsFollowTheirProbabilities) {
    // Feed an even grid of r over [0, 1): each value's share is its probability.
    constexpr int kGrid = 1600;
    std::map<i16, int> answers, starts;
    std::map<i16, int> speeds;
    for (int j = 0; j < kGrid; ++j) {
        const double r = (j + 0.5) / kGrid;
        PlayedGame played({r, r, r, r, r, r, r, r, r});
        MONDAI(played.game);
        ++answers[played.s.ANSWER[0]];
        ++starts[played.s.REELPOS[0]];
        ++speeds[played.s.BASESPEED[0]];
    }
    const std::map<i16, int> expectedAnswers{{-16, 100}, {16, 200},  {48, 200},  {80, 200}, {144, 200},
                                             {176, 200}, {208, 200}, {240, 100}, {304, 200}};
    const std::map<i16, int> expectedStarts{{-16, 100}, {16, 200},  {48, 200},  {80, 200}, {112, 200},
                                            {144, 200}, {176, 200}, {208, 200}, {240, 100}};
    const std::map<i16, int> expectedSpeeds{{10, 200}, {11, 400}, {12, 400}, {13, 400}, {14, 200}};
    EXPECT_EQ(answers, expectedAnswers) << "never the magnifier 112 nor the bomb 272";
    EXPECT_EQ(starts, expectedStarts) << "never the bomb 272";
    EXPECT_EQ(speeds, expectedSpeeds);
}

TEST(ClockRandom, StaysInsideTheHalfOpenUnitInterval) {
    ClockRandom random;
    random.reseedFromClock();
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
