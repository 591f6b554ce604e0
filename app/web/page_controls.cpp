// The page's buttons: placed from the window's layout, named and enabled as the controls read.
#include "page_controls.h"

#include "game/layout.h"
#include "page/page_calls.h"
#include "ui/controls/control_names.h"

namespace {

void place(int index, const Box& box) {
    placeButton(index, 100.0 * box.x / layout::kFormWidth, 100.0 * box.y / layout::kFormHeight,
                100.0 * box.w / layout::kFormWidth, 100.0 * box.h / layout::kFormHeight);
}

}  // namespace

PageControls::PageControls() {
    place(0, layout::kStartButton);
    for (int i = 0; i < 3; ++i) place(i + 1, layout::kStopButtons[static_cast<std::size_t>(i)]);
}

void PageControls::GameStarted(i16, i16) {
    startEnabled_ = true;
    show();
    offerButtons(true);
}

void PageControls::GameEnded(i16) { offerButtons(false); }

void PageControls::StartEnabled(bool enabled) {
    startEnabled_ = enabled;
    show();
}

void PageControls::ReelStatesChanged(const ReelStates& REELSTATE) {
    reels_ = REELSTATE;
    show();
}

void PageControls::CountersShown(i16 RECORD, i16 SCORE) {
    showCounters(countersReading(RECORD, SCORE).c_str());
}

void PageControls::show() const {
    const ControlReading start = startReading(startEnabled_, reels_);
    showButton(0, start.name.c_str(), start.enabled);
    for (i16 i = 0; i < 3; ++i) {
        const ControlReading reel = reelReading(i, reels_[static_cast<std::size_t>(i)]);
        showButton(i + 1, reel.name.c_str(), reel.enabled);
    }
}
