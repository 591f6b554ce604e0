// The game's one record, GameState, the numbers it is made of, and where the puzzles' chance comes from.
#pragma once

#include <array>

#include "numbers.h"
using ReelArray = std::array<i16, 3>;

// The stop/hold state of a reel: FREE and HOLD between turns; SPIN, HELD and STOP while a turn runs.
enum class ReelState : i16 { FREE = 0, HOLD = 1, SPIN = 2, HELD = 3, STOP = 4 };
using ReelStates = std::array<ReelState, 3>;

// The coins a first start, a save that cannot be read and the end of a game all begin with.
inline constexpr i16 kFreshStake = 20;

// Every value the game keeps from one turn to the next; all zero when the window is created.
struct GameState {
    ReelArray SPEED{};                       // pixels per frame; 0 at rest or held
    ReelStates REELSTATE{};                  // FREE, HOLD, SPIN, HELD or STOP
    ReelArray BASESPEED{};                   // spinning speed for this puzzle
    ReelArray REELPOS{};                     // pixel offset of the reel window into the symbol strip
    ReelArray ANSWER{};                      // the hidden answer, as the reel position that shows each column's symbol
    i16 FRAMEWAIT = 0;                       // milliseconds between spin frames
    i16 SCORE = 0;                           // the player's coins
    i16 RECORD = 0;                          // the best coin count reached while a payout was counted out
    friend bool operator==(const GameState&, const GameState&) = default;
};

// Where the puzzles' chance comes from; a test scripts it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;  // uniform in [0, 1)
};
