// Reel motion frame by frame, the stop/hold buttons, and the ceiling that keeps every position in range.
#include "fixtures.h"
#include "game/reels.h"
#include "game/scoring.h"

namespace {

// Reel 0 spins alone; the test clicks its button after a chosen frame and collects where each frame drew it.
struct SingleReel {
    // Reels 1 and 2 start as HOLD so that STARTSPIN holds them at speed 0 and only reel 0 spins,
    // at its base speed.
    SingleReel(i16 base, i16 start) {
        played.s.BASESPEED = {base, 10, 10};
        played.s.REELPOS = {start, 16, 16};
        played.s.REELSTATE = {ReelState::FREE, ReelState::HOLD, ReelState::HOLD};
        STARTSPIN(played.s);
    }

    // Runs frames until the reel rests (or a limit); returns the frame in which it came to rest, or 0.
    int runUntilRest(int clickAfterFrame, int limit = 2000) {
        // A frame draws the reel before moving it, so drawn[f - 1] is what frame f showed, and a
        // click after frame f first changes the move of frame f + 1; clickAfterFrame 0 never
        // clicks and limit 0 runs no frame.
        for (int frame = 1; frame <= limit; ++frame) {
            const bool rested = STEPREEL(played.game, 0);
            drawn.push_back(played.screen.calls.back().args[1]);
            if (rested) return frame;
            if (frame == clickAfterFrame) played.game.Label1_Click(0);
        }
        return 0;
    }

    PlayedGame played;
    std::vector<i16> drawn;
};

TEST(ReelMotion, TheWorkedStopComesToRestOnTheTwentyNinthFrame) {
    SingleReel reel(12, 48);
    // Frames 1 to 5 move 12 each, taking 48 to 108; the click sets speed 11 and each frame lowers
    // it by one before moving, so 108 gains 10, 9, ..., 1 to reach 163, then creeps by 1 to the
    // aligned 176 on frame 29.
    EXPECT_EQ(reel.runUntilRest(5), 29);
    std::vector<i16> expected{48, 60, 72, 84, 96, 108, 118, 127, 135, 142, 148, 153, 157, 160, 162};
    for (i16 p = 163; p <= 176; ++p) expected.push_back(p);
    EXPECT_EQ(reel.drawn, expected);
    EXPECT_EQ(reel.played.s.REELPOS[0], 176);
    EXPECT_EQ(reel.played.s.SPEED[0], 0);
    EXPECT_EQ(reel.played.screen.buttons[0], ButtonColour::Red);
}

TEST(ReelMotion, TheWrapComesOneFrameLate) {
    SingleReel reel(14, 304);
    reel.runUntilRest(0, 6);
    // 332 is drawn past 320 before the next move subtracts 320: 332 + 14 - 320 = 26.
    EXPECT_EQ(reel.drawn, (std::vector<i16>{304, 318, 332, 26, 40, 54}));
}

TEST(ReelMotion, AReelStartingBelowZeroRestsOnlyAtSixteenOrAbove) {
    SingleReel reel(10, -16);
    // Clicked at -6 with speed 9, braking moves 8 down to 1 and ends at 30, beyond 16, so the reel
    // creeps on to 48.
    reel.runUntilRest(1);
    std::vector<i16> expected{-16, -6, 2, 9, 15, 20, 24, 27, 29};
    for (i16 p = 30; p <= 48; ++p) expected.push_back(p);
    EXPECT_EQ(reel.drawn, expected);
}

TEST(ReelMotion, RestsAtTheFirstAlignedPositionPastItsBrakingDistance) {
    // Every base speed up to 18 and every position at which a click can be handled.
    for (i16 base = 3; base <= 18; ++base)
        for (i16 click = -16; click <= 335; ++click) {
            PlayedGame played;
            played.s.BASESPEED = {base, 10, 10};
            played.s.REELPOS = {click, 16, 16};
            played.s.REELSTATE = {ReelState::SPIN, ReelState::HELD, ReelState::HELD};
            played.s.SPEED = {base, 0, 0};
            played.game.Label1_Click(0);

            // Braking starts at base - 1 and each frame lowers the speed before moving, so the
            // moves (base - 2) + ... + 1 leave the reel at reach with speed 1.
            const int reach = click + (base - 1) * (base - 2) / 2;
            // Rounds reach up to the next position that is 16 modulo 32; the + 32 and second %
            // keep the remainder non-negative. Base 12 clicked at 108: reach 163, (16 - 163) % 32
            // = -19, then 13, so rest is 176.
            int rest = reach + ((16 - reach) % 32 + 32) % 32;
            if (rest >= 320) rest -= 320;

            int frames = 0;
            while (!STEPREEL(played.game, 0) && frames < 1000) ++frames;
            ++frames;
            ASSERT_EQ(played.s.REELPOS[0], rest) << "base " << base << " clicked at " << click;
            ASSERT_LE(frames, base + 30) << "base " << base << " clicked at " << click;
        }
}

TEST(ReelMotion, EdgesOfTheStrip) {
    {
        SCOPED_TRACE("a click at an aligned position does not stop the reel there");
        // No frame runs, so the click lands with the reel standing on the aligned 16; braking
        // still moves it to 17, and it creeps on to 48.
        SingleReel reel(3, 16);
        reel.runUntilRest(0, 0);
        reel.played.s.SPEED[0] = 3;
        reel.played.game.Label1_Click(0);
        reel.runUntilRest(0);
        EXPECT_EQ(reel.drawn.front(), 16);
        EXPECT_EQ(reel.drawn[1], 17);
        EXPECT_EQ(reel.played.s.REELPOS[0], 48);
    }
    {
        SCOPED_TRACE("creeping past the end");
        SingleReel reel(3, 319);
        // At speed 1 in STOP the reel only creeps: 320 + 1 wraps to 1, then it creeps to 16.
        reel.played.s.SPEED[0] = 1;
        reel.played.s.REELSTATE[0] = ReelState::STOP;
        reel.runUntilRest(0);
        EXPECT_EQ((std::vector<i16>(reel.drawn.begin(), reel.drawn.begin() + 3)), (std::vector<i16>{319, 320, 1}));
        EXPECT_EQ(reel.played.s.REELPOS[0], 16);
    }
    {
        SCOPED_TRACE("moves above 16 are cut below the end, the wrapping move adds the whole speed");
        // At speed 20 ordinary moves advance only 16 (298, 314, 330 and 30, 46), but the move out
        // of 330 adds all 20: 330 + 20 - 320 = 30.
        SingleReel reel(20, 298);
        reel.runUntilRest(0, 5);
        EXPECT_EQ(reel.drawn, (std::vector<i16>{298, 314, 330, 30, 46}));
    }
}

TEST(StopHoldButtons, FollowTheReelStateMachine) {
    struct Case {
        ReelState from, to;
        ButtonColour colour;
        bool speedChanges;
    };
    // Only SPIN changes speed, and to BASESPEED - 1 = 11 rather than SPEED - 1; HELD and STOP
    // reels keep their state and speed.
    const Case cases[] = {{ReelState::FREE, ReelState::HOLD, ButtonColour::Green, false},
                          {ReelState::HOLD, ReelState::FREE, ButtonColour::DarkRed, false},
                          {ReelState::SPIN, ReelState::STOP, ButtonColour::Red, true},
                          {ReelState::HELD, ReelState::HELD, ButtonColour::DarkRed, false},
                          {ReelState::STOP, ReelState::STOP, ButtonColour::DarkRed, false}};
    for (const Case& c : cases) {
        PlayedGame played;
        played.s.REELSTATE[1] = c.from;
        played.s.BASESPEED[1] = 12;
        played.s.SPEED[1] = 7;
        played.game.Label1_Click(1);
        EXPECT_EQ(played.s.REELSTATE[1], c.to) << static_cast<int>(c.from);
        EXPECT_EQ(played.screen.buttons[1], c.colour) << static_cast<int>(c.from);
        EXPECT_EQ(played.s.SPEED[1], c.speedChanges ? 11 : 7) << static_cast<int>(c.from);
        EXPECT_EQ(played.s.REELSTATE[0], ReelState::FREE) << "other reels are untouched";
        for (const PresentationCall& call : played.screen.calls)
            EXPECT_EQ(call.kind, PresentationCall::Kind::SetButtonColour) << "a click draws nothing";
    }
}

TEST(StopHoldButtons, ASecondClickNeitherRestartsNorBrakesTwice) {
    SingleReel reel(12, 48);
    // After one frame the first click brakes to 11 and puts reel 0 in STOP; the second finds STOP
    // and changes nothing.
    reel.runUntilRest(0, 1);
    reel.played.game.Label1_Click(0);
    reel.played.game.Label1_Click(0);
    EXPECT_EQ(reel.played.s.SPEED[0], 11);
    EXPECT_EQ(reel.played.s.REELSTATE[0], ReelState::STOP);
}

TEST(TurnStartAndEnd, HoldsCarryOverAndSpunReelsAreReleased) {
    PlayedGame played;
    played.s.REELSTATE = {ReelState::HOLD, ReelState::FREE, ReelState::HOLD};
    played.s.BASESPEED = {11, 12, 13};
    played.s.REELPOS = {-16, 48, 272};
    EXPECT_EQ(STARTSPIN(played.s), 2);
    EXPECT_EQ(played.s.REELSTATE, (ReelStates{ReelState::HELD, ReelState::SPIN, ReelState::HELD}));
    EXPECT_EQ(played.s.SPEED, (ReelArray{0, 12, 0}));
    EXPECT_TRUE(played.screen.calls.empty());

    // A held reel is drawn where it stands in every frame, -16 included.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(STEPREEL(played.game, 0));
    EXPECT_EQ(played.s.REELPOS[0], -16);
    EXPECT_EQ(played.screen.calls.back().args, (std::vector<i16>{0, -16}));

    played.game.Label1_Click(1);
    // The empty loop waits for the braked reel 1 to rest; ENDSPIN then returns held reels to HOLD
    // and the rested one to FREE.
    while (!STEPREEL(played.game, 1)) {
    }
    ENDSPIN(played.game);
    EXPECT_EQ(played.s.REELSTATE, (ReelStates{ReelState::HOLD, ReelState::FREE, ReelState::HOLD}));
    EXPECT_EQ(played.screen.buttons[1], ButtonColour::DarkRed);
}

TEST(SixteenBitLimits, AReelHeldOnTheBombForeverStaysInRange) {
    PlayedGame played;
    played.s.REELPOS = {272, 16, 16};
    played.s.BASESPEED = {14, 10, 10};
    // With reel 0 on the bomb each scoring adds 3 to its base speed, so 20000 turns would pass
    // 32767 unless the speed were pinned at kMaxBaseSpeed.
    for (int turn = 0; turn < 20000; ++turn) SCORESPIN(played.s);
    EXPECT_EQ(played.s.BASESPEED[0], kMaxBaseSpeed);

    // Now let it spin at that speed from every kind of place, then stop it: positions stay within -16 to 335.
    for (i16 start : {i16{-16}, i16{0}, i16{272}, i16{319}, i16{335}}) {
        // Each start spins 500 frames at the ceiling speed with every stored position checked,
        // then must stop on an aligned position within 1000 frames.
        played.s.REELPOS[0] = start;
        played.s.REELSTATE = {ReelState::FREE, ReelState::HOLD, ReelState::HOLD};
        STARTSPIN(played.s);
        for (int frame = 0; frame < 500; ++frame) {
            STEPREEL(played.game, 0);
            ASSERT_GE(played.s.REELPOS[0], -16);
            ASSERT_LE(played.s.REELPOS[0], 335);
        }
        played.game.Label1_Click(0);
        int frames = 0;
        while (!STEPREEL(played.game, 0)) ASSERT_LT(++frames, 1000);
        EXPECT_TRUE(isAligned(played.s.REELPOS[0]));
    }
    // Every DrawReel call from all five runs is checked as well, so the shown positions keep to
    // the same range.
    for (const PresentationCall& call : played.screen.calls)
        if (call.kind == PresentationCall::Kind::DrawReel) {
            ASSERT_GE(call.args[1], -16);
            ASSERT_LE(call.args[1], 335);
        }
}

}  // namespace
