// The reels' motion and their stop/hold buttons.
#pragma once

#include "game.h"

// Game::Label1_Click, a click on the stop/hold button under reel Index, is defined with them: it toggles a hold
// between turns and asks a spinning reel to stop.

// Starts a turn's spin: held reels become HELD, the others spin at their base speed. Returns the held count.
i16 STARTSPIN(GameState& state);

// One frame of reel i: the speed rule, the drawing at the position before the move, then the move.
// True when the reel came to rest in this frame.
bool STEPREEL(Game& game, i16 i);

// Ends a turn that goes on with the same puzzle: holds are kept, the other reels released.
void ENDSPIN(Game& game);

// A position is aligned when a whole symbol stands on the pay line; only there does a stopping reel rest.
constexpr bool isAligned(i16 p) { return p % 32 == 16; }
