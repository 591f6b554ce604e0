// The turn: pay a coin, spin until every reel rests, score, then show the lamps or reveal; end when broke.
#include "turn.h"

#include "reels.h"
#include "reveal.h"
#include "scoring.h"
#include "ui/frame_wait.h"

namespace {

constexpr i16 kFreshStake = 20;
constexpr i16 kFinalPause = 1500;
constexpr i16 kLampOff = 0, kLampFound = 1, kLampHit = 2;
constexpr i16 kFoundGroup = 0, kHitsGroup = 1;

}  // namespace

void Command1_Click(Game& game) {
    GameState& s = game.state;
    game.screen.EnableStart(false);
    for (i16 b = 0; b < 3; ++b) {
        game.screen.DrawLamp(kFoundGroup, b, kLampOff);
        game.screen.DrawLamp(kHitsGroup, b, kLampOff);
    }
    // Only a save file can hold -32768; there is no coin left to take then, and the game ends after the turn.
    if (s.SCORE > INT16_MIN) --s.SCORE;
    showCounters(game);

    i16 STOPPED = STARTSPIN(s);
    const bool CALLTURN = STOPPED == 3;
    while (STOPPED != 3) {
        for (i16 i = 0; i < 3; ++i)
            if (STEPREEL(game, i)) ++STOPPED;
        TWAIT(game.screen, s.FRAMEWAIT);
    }

    const SpinScore score = SCORESPIN(s);
    if (CALLTURN || s.SCORE == 0) {
        REVEAL(game, score);
    } else {
        for (i16 d = 0; d < score.FOUND; ++d) game.screen.DrawLamp(kFoundGroup, d, kLampFound);
        for (i16 e = 0; e < score.HITS; ++e) game.screen.DrawLamp(kHitsGroup, e, kLampHit);
        ENDSPIN(game);
    }

    if (s.SCORE <= 0) {
        s.SCORE = kFreshStake;  // stored for the next start; the counter keeps showing what was lost
        game.screen.HideReels();
        TWAIT(game.screen, kFinalPause);
        game.screen.CloseWindow();
    }
    game.screen.EnableStart(true);
}
