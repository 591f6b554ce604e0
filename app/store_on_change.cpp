// The save on every change of SCORE or RECORD, in the save's own line.
#include "store_on_change.h"

#include "game/save_file.h"

bool StoreOnChange::operator()() {
    const std::pair now{state_.SCORE, state_.RECORD};
    if (stored_ == now) return true;
    if (!saves_.store(formatSaveLine(now.first, now.second))) return false;
    stored_ = now;
    return true;
}
