// The window as a hearer: the controls the rules tell of, shown on its stop/hold buttons, start button and counters.
// Every game's first hearer, so that the window changes exactly when the rules change a control.
#pragma once

#include "listener.h"
#include "presentation.h"

class WindowControls final : public GameListener {
public:
    explicit WindowControls(Presentation& window) : window_(window) {}

    void StartEnabled(bool enabled) override;
    // Each button takes its reel's colour; the window leaves one already in that colour as it is.
    void ReelStatesChanged(const ReelStates& REELSTATE) override;
    void CountersShown(i16 RECORD, i16 SCORE) override;

private:
    Presentation& window_;
};
