// The controls' names: what a press does between turns and in a turn, in the words the sentences use.
#include "control_names.h"

#include <algorithm>

#include "language/translation.h"

ControlReading startReading(bool enabled, const ReelStates& REELSTATE) {
    // All three held make the press a call, and the turn it starts stays one.
    const bool call = std::all_of(REELSTATE.begin(), REELSTATE.end(),
                                  [](ReelState r) { return r == ReelState::HOLD || r == ReelState::HELD; });
    return {std::string(call ? translated("Call, one coin") : translated("Start, one coin")), enabled};
}

ControlReading reelReading(i16 reel, ReelState state) {
    const std::string number = std::to_string(reel + 1);
    const auto named = [&](std::string_view name, bool enabled) {
        return ControlReading{filledIn(name, {number}), enabled};
    };
    switch (state) {
        // TRANSLATORS: the names of stop/hold button {1}, as what a press on it does now: hold the reel, let a held
        // one go ("held"), stop a spinning one; a reel held or stopped in a turn takes no press.
        case ReelState::FREE: return named(translated("Reel {1}: hold"), true);
        case ReelState::HOLD: return named(translated("Reel {1}: held"), true);  // a press lets it go
        case ReelState::SPIN: return named(translated("Reel {1}: stop"), true);
        case ReelState::HELD: return named(translated("Reel {1}: held"), false);
        case ReelState::STOP: break;
    }
    return named(translated("Reel {1}: stopped"), false);
}

std::string countersReading(i16 RECORD, i16 SCORE) {
    // TRANSLATORS: the window's counters as text for a screen reader: {1} coins, the record {2}.
    return filledIn(translated("Coins {1}, record {2}"), {std::to_string(SCORE), std::to_string(RECORD)});
}
