// The end of a puzzle: the answer slides in under the reels, the matches blink, the payout is counted out.
#pragma once

#include "scoring.h"
#include "game.h"

// The reveal's steps and the fixed waits between them, in milliseconds.
namespace reveal {
inline constexpr int kSlideSteps = 17;     // the cells rise from row 16 to row 0, a pixel a step
inline constexpr i16 kSlideWait = 50;      // after each step of the slide
inline constexpr int kBlinks = 5;          // plain, then marked, five times
inline constexpr i16 kBlinkWait = 200;     // after each half of a blink
inline constexpr i16 kCoinWait = 100;      // before each coin of the payout is counted
}  // namespace reveal

// Slides the answer in under the resting reels, blinks the matches, counts the payout out, makes a new puzzle.
void REVEAL(Game& game, const SpinScore& score);
