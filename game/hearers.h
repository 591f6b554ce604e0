// Everyone who hears one game, each told everything in a fixed order: the window's controls first, then whoever the
// front end gives (its voice, its own mirror of the controls), so that a new hearer is a new class and nothing here.
#pragma once

#include <vector>

#include "listener.h"

class Hearers final : public GameListener {
public:
    // `first` hears each fact before `others`, who hear it in their order; none of them may be null.
    Hearers(GameListener& first, const std::vector<GameListener*>& others);

    void GameStarted(i16 SCORE, i16 RECORD) override;
    void ReelHeld(i16 reel, i16 position, bool held) override;
    void SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) override;
    void CoinsRanOut() override;
    void Revealed(const RevealFacts& facts) override;
    void GameEnded(i16 stake) override;
    void StartEnabled(bool enabled) override;
    void ReelStatesChanged(const ReelStates& REELSTATE) override;
    void CountersShown(i16 RECORD, i16 SCORE) override;

private:
    template <typename... Parameters, typename... Arguments>
    void tellEach(void (GameListener::*event)(Parameters...), const Arguments&... arguments) {
        for (GameListener* hearer : hearers_) (hearer->*event)(arguments...);
    }

    std::vector<GameListener*> hearers_;
};
