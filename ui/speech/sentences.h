// The short sentences a player hears for what happened in the game, the same on every front end.
#pragma once

#include <string>

#include "game/listener.h"
#include "voice.h"

namespace sentences {

// In the player's language (language/translation.h: languageCode() names it for a voice).
std::string started(i16 SCORE, i16 RECORD);
std::string held(i16 reel, i16 position, bool isHeld);
std::string spinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE);
std::string coinsRanOut();
std::string revealed(const RevealFacts& facts);
std::string ended(i16 stake);

}  // namespace sentences

// Turns what the rules tell into sentences for a voice.
class Narrator final : public GameListener {
public:
    explicit Narrator(Voice& voice) : voice_(voice) {}

    void GameStarted(i16 SCORE, i16 RECORD) override;
    void ReelHeld(i16 reel, i16 position, bool held) override;
    void SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) override;
    void CoinsRanOut() override;
    void Revealed(const RevealFacts& facts) override;
    void GameEnded(i16 stake) override;
    // A turn's start: the game goes on, and what is left of a text being read (the rules) would only hold it up.
    void StartEnabled(bool enabled) override;

private:
    Voice& voice_;
};
