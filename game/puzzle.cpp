// The new puzzle: nine random draws in a fixed order, so one state of the source gives one puzzle.
#include "puzzle.h"

#include <chrono>
#include <cmath>

#include "scoring.h"

namespace {

constexpr i16 kRowTenPosition = 304;

// A whole symbol on the pay line: positions -16, 16, ..., 240 (centre rows 0 to 8).
i16 drawPosition(RandomSource& random) { return static_cast<i16>(32 * roundHalfEven(8.0 * random.next()) - 16); }

}  // namespace

i16 roundHalfEven(double value) { return static_cast<i16>(std::nearbyint(value)); }

void MONDAI(Game& game) {
    GameState& s = game.state;
    s.FRAMEWAIT = 50;
    game.random.reseedFromClock();
    for (i16 i = 0; i < 3; ++i) {
        s.ANSWER[i] = drawPosition(game.random);
        // The magnifier is an item, never an answer: that column's answer becomes row 10 instead.
        if (s.ANSWER[i] == kMagnifierPosition) s.ANSWER[i] = kRowTenPosition;
        s.REELPOS[i] = drawPosition(game.random);
        s.REELSTATE[i] = ReelState::FREE;
    }
    for (i16& base : s.BASESPEED) base = static_cast<i16>(roundHalfEven(4.0 * game.random.next()) + 10);
    game.hearers.ReelStatesChanged(s.REELSTATE);
}

void ClockRandom::reseedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::next() {
    // Some standard libraries can round generate_canonical up to exactly 1; the range must stay open.
    const double r = std::generate_canonical<double, 53>(engine_);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}
