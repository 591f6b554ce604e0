// Making a new puzzle: the hidden answer, the reels' starting positions and base speeds.
#pragma once

#include <random>

#include "game.h"

// Rounds to the nearest whole number, an exact half to the even neighbour.
i16 roundHalfEven(double value);

// A new answer, starting positions and base speeds; every hold released, FRAMEWAIT 50. Draws no sprite, so the new
// positions first show in the next turn's frames; the stop/hold buttons, whose holds it releases, turn dark red.
void MONDAI(Game& game);

// The program's random source: a Mersenne Twister reseeded from the clock.
class ClockRandom final : public RandomSource {
public:
    void reseedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};
