// The controls' names: what a press does between turns and in a turn, in the words the sentences use.
#include "control_names.h"

#include <algorithm>

ControlReading startReading(bool enabled, const ReelStates& REELSTATE) {
    // All three held make the press a call, and the turn it starts stays one.
    const bool call = std::all_of(REELSTATE.begin(), REELSTATE.end(),
                                  [](ReelState r) { return r == ReelState::HOLD || r == ReelState::HELD; });
    return {call ? "Call, one coin" : "Start, one coin", enabled};
}

ControlReading reelReading(i16 reel, ReelState state) {
    const std::string reelSaid = "Reel " + std::to_string(reel + 1) + ": ";
    switch (state) {
        case ReelState::FREE: return {reelSaid + "hold", true};
        case ReelState::HOLD: return {reelSaid + "held", true};  // a press lets it go
        case ReelState::SPIN: return {reelSaid + "stop", true};
        case ReelState::HELD: return {reelSaid + "held", false};
        case ReelState::STOP: break;
    }
    return {reelSaid + "stopped", false};
}
