// The page's buttons (#controls in shell.html): placed from the window's layout, named and enabled as the controls read.
#include "page_controls.h"

#include <emscripten.h>

#include <string>

#include "game/layout.h"
#include "ui/speech/control_names.h"

namespace {

// In hundredths of the canvas, so the buttons keep to their controls at whatever scale the page shows the game.
EM_JS(void, placeButton, (int index, double left, double top, double width, double height), {
    const style = document.querySelectorAll('#controls button')[index].style;
    style.left = left + '%';
    style.top = top + '%';
    style.width = width + '%';
    style.height = height + '%';
});

// aria-disabled rather than disabled: a disabled button loses the keyboard's focus, and the player who pressed start
// would be thrown out of the controls just as the reels need stopping. A press on it is still handed to the window,
// which ignores it as it ignores a click on that control. Only what changed is written: a screen reader may say the
// focused button again when its name is written anew.
EM_JS(void, showButton, (int index, const char* name, bool enabled), {
    const button = document.querySelectorAll('#controls button')[index];
    const text = UTF8ToString(name);
    if (button.textContent !== text) button.textContent = text;
    if (button.getAttribute('aria-disabled') !== String(!enabled)) button.setAttribute('aria-disabled', String(!enabled));
});

// Offered while a game runs: a page still loading or waiting for another tab, or a game over, has nothing to press
// (Play again is the page's own).
EM_JS(void, offerButtons, (bool offered), { document.getElementById('controls').hidden = !offered; });

EM_JS(void, showCounters, (const char* counters), {
    document.getElementById('counters').textContent = UTF8ToString(counters);
});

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
    showCounters(("Coins " + std::to_string(SCORE) + ", record " + std::to_string(RECORD)).c_str());
}

void PageControls::show() const {
    const ControlReading start = startReading(startEnabled_, reels_);
    showButton(0, start.name.c_str(), start.enabled);
    for (i16 i = 0; i < 3; ++i) {
        const ControlReading reel = reelReading(i, reels_[static_cast<std::size_t>(i)]);
        showButton(i + 1, reel.name.c_str(), reel.enabled);
    }
}
