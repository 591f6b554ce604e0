// The turn: pay a coin, spin until every reel rests, score, then show the lamps or reveal; end when broke.
#include "frame_wait.h"
#include "game.h"
#include "reels.h"
#include "reveal.h"
#include "scoring.h"

namespace {

constexpr i16 kFoundGroup = 0, kHitsGroup = 1;

}  // namespace

void Game::Command1_Click() {
    GameState& s = state;
    screen.EnableStart(false);
    for (i16 b = 0; b < 3; ++b) {
        screen.DrawLamp(kFoundGroup, b, Lamp::Off);
        screen.DrawLamp(kHitsGroup, b, Lamp::Off);
    }
    // Only a save file can hold -32768; there is no coin left to take then, and the game ends after the turn.
    if (s.SCORE > INT16_MIN) --s.SCORE;
    showCounters(*this);

    i16 STOPPED = STARTSPIN(s);
    const bool CALLTURN = STOPPED == 3;
    while (STOPPED != 3) {
        for (i16 i = 0; i < 3; ++i)
            if (STEPREEL(*this, i)) ++STOPPED;
        TWAIT(screen, s.FRAMEWAIT);
    }

    const SpinScore score = SCORESPIN(s);
    if (CALLTURN || s.SCORE == 0) {
        REVEAL(*this, score);
    } else {
        for (i16 d = 0; d < score.FOUND; ++d) screen.DrawLamp(kFoundGroup, d, Lamp::Found);
        for (i16 e = 0; e < score.HITS; ++e) screen.DrawLamp(kHitsGroup, e, Lamp::Hit);
        ENDSPIN(*this);
    }

    if (s.SCORE <= 0) {
        s.SCORE = kFreshStake;  // stored for the next start; the counter keeps showing what was lost
        screen.HideReels();
        TWAIT(screen, kFinalPause);
        screen.CloseWindow();
    }
    screen.EnableStart(true);
}
