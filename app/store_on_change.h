// Stores the coins whenever they have changed since they were last stored, for what may end the game at any moment.
#pragma once

#include <optional>
#include <utility>

#include "game/save_store.h"
#include "game/state.h"

class StoreOnChange {
public:
    StoreOnChange(const GameState& state, SaveStore& saves) : state_(state), saves_(saves) {}

    // Stores the save line of SCORE and RECORD when they differ from what this last stored (the first call always
    // stores, so a save that had to fall back is replaced as a close would replace it). A line the store refuses
    // is tried again at the next call. False when the store refused it.
    bool operator()();

private:
    const GameState& state_;
    SaveStore& saves_;
    std::optional<std::pair<i16, i16>> stored_;  // SCORE and RECORD as last stored
};
