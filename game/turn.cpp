// The turn: pay a coin, spin until every reel rests, score, then show the lamps or reveal; end when broke.
#include "frame_wait.h"
#include "game.h"
#include "reels.h"
#include "reveal.h"
#include "scoring.h"

namespace {

constexpr i16 kFoundGroup = 0, kHitsGroup = 1;

// What the items on the pay line did, read from the base speeds before and after scoring.
ItemEffects effectsOf(const ReelArray& before, const ReelArray& after) {
    ItemEffects effects{};
    for (std::size_t i = 0; i < 3; ++i)
        effects[i] = after[i] < before[i] ? ItemEffect::Slower : after[i] > before[i] ? ItemEffect::Faster : ItemEffect::None;
    return effects;
}

}  // namespace

void Game::Command1_Click() {
    GameState& s = state;
    hearers.StartEnabled(false);
    for (i16 b = 0; b < 3; ++b) {
        screen.DrawLamp(kFoundGroup, b, Lamp::Off);
        screen.DrawLamp(kHitsGroup, b, Lamp::Off);
    }
    // Only a save file can hold -32768; there is no coin left to take then, and the game ends after the turn.
    if (s.SCORE > INT16_MIN) --s.SCORE;
    showCounters(*this);

    i16 STOPPED = STARTSPIN(s);
    hearers.ReelStatesChanged(s.REELSTATE);
    const bool CALLTURN = STOPPED == 3;
    while (STOPPED != 3) {
        for (i16 i = 0; i < 3; ++i)
            if (STEPREEL(*this, i)) ++STOPPED;
        TWAIT(screen, s.FRAMEWAIT);
    }

    const ReelArray speedsBefore = s.BASESPEED;
    const SpinScore score = SCORESPIN(s);
    if (CALLTURN || s.SCORE == 0) {
        if (!CALLTURN) hearers.CoinsRanOut();
        REVEAL(*this, score);
    } else {
        for (i16 d = 0; d < score.FOUND; ++d) screen.DrawLamp(kFoundGroup, d, Lamp::Found);
        for (i16 e = 0; e < score.HITS; ++e) screen.DrawLamp(kHitsGroup, e, Lamp::Hit);
        hearers.SpinEnded(s.REELPOS, effectsOf(speedsBefore, s.BASESPEED), score.FOUND, score.HITS, s.SCORE);
        ENDSPIN(*this);
    }

    if (s.SCORE <= 0) {
        s.SCORE = kFreshStake;  // stored for the next start; the counter keeps showing what was lost
        hearers.GameEnded(s.SCORE);  // before the final pause, so it can be heard before the window goes
        screen.HideReels();
        TWAIT(screen, kFinalPause);
        screen.CloseWindow();
    }
    hearers.StartEnabled(true);
}
