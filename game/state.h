// The game's one record, the window's handlers that own it, and the way the program ends.
#pragma once

#include <array>
#include <cstdint>

#include "ui/presentation.h"

using i16 = std::int16_t;
using ReelArray = std::array<i16, 3>;

// The reel states: FREE and HOLD between turns, SPIN, HELD and STOP while a turn runs.
inline constexpr i16 FREE = 0;
inline constexpr i16 HOLD = 1;
inline constexpr i16 SPIN = 2;
inline constexpr i16 HELD = 3;
inline constexpr i16 STOP = 4;

// Every value the game keeps from one turn to the next; all zero when the window is created.
struct GameState {
    ReelArray SPEED{};      // pixels per frame; 0 at rest or held
    ReelArray REELSTATE{};  // FREE, HOLD, SPIN, HELD or STOP
    ReelArray BASESPEED{};  // spinning speed for this puzzle
    ReelArray REELPOS{};    // pixel offset of the reel window into the symbol strip
    ReelArray ANSWER{};     // the hidden answer, as the reel position that shows each column's symbol
    i16 FRAMEWAIT = 0;      // milliseconds between spin frames
    i16 SCORE = 0;          // the player's coins
    i16 RECORD = 0;         // the best coin count reached while a payout was counted out
    friend bool operator==(const GameState&, const GameState&) = default;
};

// Where the puzzles' chance comes from; a test scripts it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;  // uniform in [0, 1)
};

// Thrown by Form_Unload once the save is written. Only main (or a test) catches it, so nothing of a turn
// suspended in a wait runs again, while the unwinding still shuts the window down cleanly.
struct ProgramEnd {};

// The window's record and its handlers: Form1's part of the game.
class Game final : public FormEvents {
public:
    Game(Presentation& window, RandomSource& chance) : screen(window), random(chance) {}

    void Form_Load() override;
    [[noreturn]] void Form_Unload() override;
    void Command1_Click() override;
    void Label1_Click(i16 Index) override;

    GameState state{};
    Presentation& screen;
    RandomSource& random;
};

// Shows RECORD and SCORE on the two counters.
void showCounters(Game& game);
