// What the rules tell whoever listens: what happened (for a voice, to a player who cannot see the window) and which
// controls changed (for the window, which shows them, and for a front end that offers them in a form of its own), at
// the moment the rules know them, each once. Only the window's own hearer (window_controls.h) changes what it shows;
// no hearer changes a wait.
#pragma once

#include <array>

#include "state.h"

// What an item on the pay line did to its reel's base speed in this spin.
enum class ItemEffect : i16 { None = 0, Slower = 1, Faster = 2 };
using ItemEffects = std::array<ItemEffect, 3>;

// The end of a puzzle: the answer, how the reels matched it, and the count-up's result.
struct RevealFacts {
    bool call = false;     // all three reels were held; otherwise the coins ran out
    ReelArray REELPOS{};   // where the reels rest, above the answer
    ReelArray ANSWER{};
    i16 FOUND = 0, HITS = 0;
    i16 PAYOUT = 0;
    i16 SCORE = 0;         // after the count-up
    bool newRecord = false;
    friend bool operator==(const RevealFacts&, const RevealFacts&) = default;
};

// Every call is made on the rules' thread and must return at once. The base class hears nothing: a hearer overrides
// what it wants to hear.
class GameListener {
public:
    virtual ~GameListener() = default;
    // Form_Load has restored the coins.
    virtual void GameStarted(i16 /*SCORE*/, i16 /*RECORD*/) {}
    // A stop/hold button held (or released) reel `reel`, resting at `position`.
    virtual void ReelHeld(i16 /*reel*/, i16 /*position*/, bool /*held*/) {}
    // A spin that goes on with the same puzzle has come to rest: the pay line, the items' effects, the lamps' counts.
    virtual void SpinEnded(const ReelArray& /*REELPOS*/, const ItemEffects& /*effects*/, i16 /*FOUND*/, i16 /*HITS*/,
                           i16 /*SCORE*/) {}
    // The last coin is gone: the answer is revealed instead of the lamps.
    virtual void CoinsRanOut() {}
    // A call or a reveal has counted its payout out, once, before the new puzzle.
    virtual void Revealed(const RevealFacts& /*facts*/) {}
    // The game is over: the fresh stake is stored and the window closes after the final pause.
    virtual void GameEnded(i16 /*stake*/) {}

    // The controls, told each time the rules change them; the window hears them first (Hearers).
    // The start button is enabled (between turns) or disabled (from a turn's first step to its last).
    virtual void StartEnabled(bool /*enabled*/) {}
    // The reels' states changed: each stop/hold button's colour, and what a press on it does, follow from its state.
    virtual void ReelStatesChanged(const ReelStates& /*REELSTATE*/) {}
    // The counters show these values.
    virtual void CountersShown(i16 /*RECORD*/, i16 /*SCORE*/) {}
};
