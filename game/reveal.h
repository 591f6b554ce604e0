// The end of a puzzle: the answer slides in under the reels, the matches blink, the payout is counted out.
#pragma once

#include "scoring.h"
#include "state.h"

void REVEAL(Game& game, const SpinScore& score);
