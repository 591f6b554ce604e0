// The page's save on every change of SCORE or RECORD, in the desktop's line.
#include "store_on_change.h"

#include "game/save_file.h"

void StoreOnChange::operator()() {
    const std::pair now{state_.SCORE, state_.RECORD};
    if (stored_ == now) return;
    if (saves_.store(formatSaveLine(now.first, now.second))) stored_ = now;
}
