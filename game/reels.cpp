// The reel state machine, and the motion that brings a stopped reel to rest on a whole symbol.
#include "reels.h"

namespace {

constexpr i16 kLongestMove = 16;  // below the end of the strip no move is longer

}  // namespace

void Game::Label1_Click(i16 Index) {
    GameState& s = state;
    ReelState& reelState = s.REELSTATE[Index];
    switch (reelState) {
        case ReelState::FREE:
            screen.SetButtonColour(Index, ButtonColour::Green);
            reelState = ReelState::HOLD;
            listener.ReelHeld(Index, s.REELPOS[Index], true);
            listener.ReelStatesChanged(s.REELSTATE);
            break;
        case ReelState::HOLD:
            screen.SetButtonColour(Index, ButtonColour::DarkRed);
            reelState = ReelState::FREE;
            listener.ReelHeld(Index, s.REELPOS[Index], false);
            listener.ReelStatesChanged(s.REELSTATE);
            break;
        case ReelState::SPIN:
            screen.SetButtonColour(Index, ButtonColour::Red);
            // Never used for a move: the next frame's speed rule lowers it first.
            s.SPEED[Index] = static_cast<i16>(s.BASESPEED[Index] - 1);
            reelState = ReelState::STOP;
            listener.ReelStatesChanged(s.REELSTATE);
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
    for (i16 i = 0; i < 3; ++i) {
        if (s.REELSTATE[i] == ReelState::HELD) {
            s.REELSTATE[i] = ReelState::HOLD;
        } else {
            s.REELSTATE[i] = ReelState::FREE;
            game.screen.SetButtonColour(i, ButtonColour::DarkRed);
        }
    }
    game.listener.ReelStatesChanged(s.REELSTATE);
}
