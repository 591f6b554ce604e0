// The reel state machine, and the motion that brings a stopped reel to rest on a whole symbol.
#include "reels.h"

namespace {

constexpr i16 kLongestMove = 16;  // below the end of the strip no move is longer

}  // namespace

void Game::Label1_Click(i16 Index) {
    GameState& s = state;
    ReelState& reelState = s.REELSTATE[Index];
    switch (reelState) {
        // The states are told first, so that the window's button has changed before anyone hears what the press did.
        case ReelState::FREE:
            reelState = ReelState::HOLD;
            hearers.ReelStatesChanged(s.REELSTATE);
            hearers.ReelHeld(Index, s.REELPOS[Index], true);
            break;
        case ReelState::HOLD:
            reelState = ReelState::FREE;
            hearers.ReelStatesChanged(s.REELSTATE);
            hearers.ReelHeld(Index, s.REELPOS[Index], false);
            break;
        case ReelState::SPIN:
            // Never used for a move: the next frame's speed rule lowers it first.
            s.SPEED[Index] = static_cast<i16>(s.BASESPEED[Index] - 1);
            reelState = ReelState::STOP;
            hearers.ReelStatesChanged(s.REELSTATE);
            break;
        default:  // a held reel cannot be released, nor a stop taken back, until the turn ends
            break;
    }
}

i16 STARTSPIN(GameState& s) {
    i16 held = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (s.REELSTATE[i] == ReelState::HOLD) {
            s.REELSTATE[i] = ReelState::HELD;
            ++held;
        } else {
            s.REELSTATE[i] = ReelState::SPIN;
            s.SPEED[i] = s.BASESPEED[i];
        }
    }
    return held;
}

bool STEPREEL(Game& game, i16 i) {
    GameState& s = game.state;
    i16& speed = s.SPEED[i];
    i16& position = s.REELPOS[i];

    bool cameToRest = false;
    if (speed != s.BASESPEED[i] && speed != 0) {
        if (speed > 1) {
            --speed;
        } else if (isAligned(position)) {
            speed = 0;
            cameToRest = true;
        }  // else creep on at 1 pixel a frame to the next whole symbol
    }

    game.screen.DrawReel(i, position);

    // The wrap comes one frame after the reel passed the end of the strip, and then adds the whole speed.
    if (position >= layout::kStripLength)
        position = static_cast<i16>(position - layout::kStripLength + speed);
    else
        position = static_cast<i16>(position + (speed > kLongestMove ? kLongestMove : speed));
    return cameToRest;
}

void ENDSPIN(Game& game) {
    GameState& s = game.state;
    for (ReelState& reelState : s.REELSTATE)
        reelState = reelState == ReelState::HELD ? ReelState::HOLD : ReelState::FREE;
    game.hearers.ReelStatesChanged(s.REELSTATE);
}
