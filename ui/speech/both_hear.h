// Two listeners hearing one game, each everything, in the order told: a front end's voice and its mirror of the
// controls (the page's buttons), each with one job.
#pragma once

#include "game/listener.h"

// Passes each game event on to two listeners, first then second, with the same arguments; it holds
// only references, so both listeners must outlive it.
class BothHear final : public GameListener {
public:
    BothHear(GameListener& first, GameListener& second) : first_(first), second_(second) {}

    void GameStarted(i16 SCORE, i16 RECORD) override { both(&GameListener::GameStarted, SCORE, RECORD); }
    void ReelHeld(i16 reel, i16 position, bool held) override { both(&GameListener::ReelHeld, reel, position, held); }
    void SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) override {
        both(&GameListener::SpinEnded, REELPOS, effects, FOUND, HITS, SCORE);
    }
    void CoinsRanOut() override { both(&GameListener::CoinsRanOut); }
    void Revealed(const RevealFacts& facts) override { both(&GameListener::Revealed, facts); }
    void GameEnded(i16 stake) override { both(&GameListener::GameEnded, stake); }
    void StartEnabled(bool enabled) override { both(&GameListener::StartEnabled, enabled); }
    void ReelStatesChanged(const ReelStates& REELSTATE) override { both(&GameListener::ReelStatesChanged, REELSTATE); }
    void CountersShown(i16 RECORD, i16 SCORE) override { both(&GameListener::CountersShown, RECORD, SCORE); }

private:
    // Calls one member function on each listener in turn; because it points to a virtual member,
    // each call reaches that listener's own override. Parameters and Arguments are deduced apart,
    // so the arguments convert to the event's own parameter types at each call.
    template <typename... Parameters, typename... Arguments>
    void both(void (GameListener::*event)(Parameters...), const Arguments&... arguments) {
        (first_.*event)(arguments...);
        (second_.*event)(arguments...);
    }

    GameListener& first_;
    GameListener& second_;
};
