// What the game's four controls are called and whether a press on them does anything, for a front end that offers
// them to a screen reader as controls of its own (the page's buttons): the names follow what a press would do now,
// in the player's language (language/translation.h).
#pragma once

#include <string>

#include "game/state.h"

// How one control reads: its accessible name, and whether a press on it does anything.
struct ControlReading {
    std::string name;
    bool enabled = false;
    friend bool operator==(const ControlReading&, const ControlReading&) = default;
};

// The start button: "Start, one coin", or "Call, one coin" once all three reels are held, through the call.
ControlReading startReading(bool enabled, const ReelStates& REELSTATE);
// Stop/hold button `reel` (0 to 2, said from 1 as the keys are): "Reel 2: hold", "Reel 2: held", "Reel 2: stop",
// "Reel 2: stopped"; a held or stopped reel in a turn takes no press.
ControlReading reelReading(i16 reel, ReelState state);

// The window's counters as text: "Coins 20, record 0".
std::string countersReading(i16 RECORD, i16 SCORE);
