// The reveal's drawing steps and fixed waits, then a new puzzle.
#include "reveal.h"

#include <algorithm>

#include "puzzle.h"
#include "frame_wait.h"

namespace {

using namespace reveal;

void drawRevealRow(Game& game, i16 y, const ReelArray& positions, const Marks& marks) {
    for (i16 i = 0; i < 3; ++i) game.screen.DrawCell(i, y, positions[i], marks[i]);
}

}  // namespace

void REVEAL(Game& game, const SpinScore& score) {
    GameState& s = game.state;
    constexpr Marks plain{};

    // The reel cell rises a pixel a step from where the resting reel shows it; the answer rises two from below.
    for (i16 n = kSlideSteps - 1; n >= 0; --n) {
        for (i16 i = 0; i < 3; ++i) {
            game.screen.DrawCell(i, n, s.REELPOS[i], Mark::None);
            game.screen.DrawCell(i, static_cast<i16>(2 * n + 32), s.ANSWER[i], Mark::None);
        }
        TWAIT(game.screen, kSlideWait);
    }

    for (int blink = 0; blink < kBlinks; ++blink) {
        drawRevealRow(game, 0, s.REELPOS, plain);
        drawRevealRow(game, 32, s.ANSWER, plain);
        TWAIT(game.screen, kBlinkWait);
        drawRevealRow(game, 0, s.REELPOS, score.REELMARK);
        drawRevealRow(game, 32, s.ANSWER, score.ANSMARK);
        TWAIT(game.screen, kBlinkWait);
    }

    const i16 PAYOUT = PAYTABLE(score.HITS, score.FOUND);
    const i16 recordBefore = s.RECORD;
    for (i16 coin = 0; coin < PAYOUT; ++coin) {
        TWAIT(game.screen, kCoinWait);
        // Coins beyond 32767 cannot be kept in 16 bits: the count stops there rather than wrapping to a debt.
        if (s.SCORE < INT16_MAX) ++s.SCORE;
        if (s.SCORE > s.RECORD) s.RECORD = s.SCORE;
        showCounters(game);
    }
    // Told once, when the count-up is over: a listener hears the result, never the coins one by one.
    const bool call = std::all_of(s.REELSTATE.begin(), s.REELSTATE.end(), [](ReelState r) { return r == ReelState::HELD; });
    game.hearers.Revealed({.call = call,
                           .REELPOS = s.REELPOS,
                           .ANSWER = s.ANSWER,
                           .FOUND = score.FOUND,
                           .HITS = score.HITS,
                           .PAYOUT = PAYOUT,
                           .SCORE = s.SCORE,
                           .newRecord = s.RECORD > recordBefore});

    MONDAI(game);
}
