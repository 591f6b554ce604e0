// The stop/hold buttons' colours, which follow their reels' states, and the other controls as told.
#include "window_controls.h"

namespace {

// Dark red for a free or spinning reel, green for a hold (kept through the spin), red once a stop is asked for.
ButtonColour colourOf(ReelState state) {
    switch (state) {
        case ReelState::HOLD:
        case ReelState::HELD: return ButtonColour::Green;
        case ReelState::STOP: return ButtonColour::Red;
        case ReelState::FREE:
        case ReelState::SPIN: break;
    }
    return ButtonColour::DarkRed;
}

}  // namespace

void WindowControls::StartEnabled(bool enabled) { window_.EnableStart(enabled); }

void WindowControls::ReelStatesChanged(const ReelStates& REELSTATE) {
    for (i16 i = 0; i < 3; ++i) window_.SetButtonColour(i, colourOf(REELSTATE[static_cast<std::size_t>(i)]));
}

void WindowControls::CountersShown(i16 RECORD, i16 SCORE) { window_.ShowCounters(RECORD, SCORE); }
