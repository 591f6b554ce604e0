// The page's buttons and counters' text, kept as the rules tell the window's controls: what a screen reader and the
// keyboard reach of a game drawn on a canvas (the buttons themselves and their keys are app/web/controls.js).
#pragma once

#include "game/listener.h"

class PageControls final : public GameListener {
public:
    // Lays each page button over the window's control it stands for.
    PageControls();

    void GameStarted(i16 SCORE, i16 RECORD) override;
    void GameEnded(i16 stake) override;
    void StartEnabled(bool enabled) override;
    void ReelStatesChanged(const ReelStates& REELSTATE) override;
    void CountersShown(i16 RECORD, i16 SCORE) override;

private:
    void show() const;

    bool startEnabled_ = true;  // a new window's start button is enabled
    ReelStates reels_{};
};
