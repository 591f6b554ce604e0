// The fan-out: each fact handed on to every hearer, in order, once.
#include "hearers.h"

Hearers::Hearers(GameListener& first, const std::vector<GameListener*>& others) : hearers_{&first} {
    hearers_.insert(hearers_.end(), others.begin(), others.end());
}

void Hearers::GameStarted(i16 SCORE, i16 RECORD) { tellEach(&GameListener::GameStarted, SCORE, RECORD); }
void Hearers::ReelHeld(i16 reel, i16 position, bool held) { tellEach(&GameListener::ReelHeld, reel, position, held); }
void Hearers::SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) {
    tellEach(&GameListener::SpinEnded, REELPOS, effects, FOUND, HITS, SCORE);
}
void Hearers::CoinsRanOut() { tellEach(&GameListener::CoinsRanOut); }
void Hearers::Revealed(const RevealFacts& facts) { tellEach(&GameListener::Revealed, facts); }
void Hearers::GameEnded(i16 stake) { tellEach(&GameListener::GameEnded, stake); }
void Hearers::StartEnabled(bool enabled) { tellEach(&GameListener::StartEnabled, enabled); }
void Hearers::ReelStatesChanged(const ReelStates& REELSTATE) { tellEach(&GameListener::ReelStatesChanged, REELSTATE); }
void Hearers::CountersShown(i16 RECORD, i16 SCORE) { tellEach(&GameListener::CountersShown, RECORD, SCORE); }
