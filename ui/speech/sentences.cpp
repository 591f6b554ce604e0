// The sentences: the fewest words that say it, numbers as digits, reels counted from 1 as the keys 1 to 3 are.
#include "sentences.h"

#include "assets/symbol_names.h"

namespace {

std::string number(i16 n) { return std::to_string(n); }

std::string coins(i16 n) { return number(n) + (n == 1 ? " coin" : " coins"); }

std::string reelNumber(std::size_t i) { return number(static_cast<i16>(i + 1)); }

// "Cat, Bomb, Rosy"
std::string symbols(const ReelArray& positions) {
    std::string said;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) said += ", ";
        said += symbolName(positions[i]);
    }
    return said;
}

// "2 found, 1 in place", the lamps' two rows; "None found" when every lamp stays dark (it always begins a sentence).
std::string counts(i16 FOUND, i16 HITS) {
    if (FOUND == 0) return "None found";
    return number(FOUND) + " found, " + number(HITS) + " in place";
}

// " Reel 2 slower." for each reel an item changed.
std::string effectsSaid(const ItemEffects& effects) {
    std::string said;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] == ItemEffect::None) continue;
        said += " Reel " + reelNumber(i) + (effects[i] == ItemEffect::Slower ? " slower." : " faster.");
    }
    return said;
}

}  // namespace

namespace sentences {

std::string started(i16 SCORE, i16 RECORD) {
    return "Plimzo. " + coins(SCORE) + ", record " + number(RECORD) + ". F1 for the rules.";
}

std::string held(i16 reel, i16 position, bool isHeld) {
    return "Reel " + reelNumber(static_cast<std::size_t>(reel)) + (isHeld ? " held, " : " free, ") +
           std::string(symbolName(position)) + ".";
}

std::string spinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) {
    return symbols(REELPOS) + "." + effectsSaid(effects) + " " + counts(FOUND, HITS) + ". " + coins(SCORE) + ".";
}

std::string coinsRanOut() { return "Out of coins. The answer:"; }

std::string revealed(const RevealFacts& facts) {
    // A call's reels were held and heard; a reveal for want of coins follows a spin nobody has heard yet.
    std::string said = facts.call ? "Call. " : "Reels " + symbols(facts.REELPOS) + ". ";
    said += "Answer " + symbols(facts.ANSWER) + ". " + counts(facts.FOUND, facts.HITS) + ". ";
    said += "Pays " + number(facts.PAYOUT) + ". " + coins(facts.SCORE) + ".";
    if (facts.newRecord) said += " New record.";
    return said;
}

std::string ended(i16 stake) { return "Game over. " + coins(stake) + " for next time."; }

}  // namespace sentences

void Narrator::GameStarted(i16 SCORE, i16 RECORD) { voice_.say(sentences::started(SCORE, RECORD)); }
void Narrator::ReelHeld(i16 reel, i16 position, bool held) { voice_.say(sentences::held(reel, position, held)); }
void Narrator::SpinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) {
    voice_.say(sentences::spinEnded(REELPOS, effects, FOUND, HITS, SCORE));
}
void Narrator::CoinsRanOut() { voice_.say(sentences::coinsRanOut()); }
void Narrator::Revealed(const RevealFacts& facts) { voice_.say(sentences::revealed(facts)); }
void Narrator::GameEnded(i16 stake) { voice_.say(sentences::ended(stake)); }
void Narrator::StartEnabled(bool enabled) {
    if (!enabled) voice_.stopReading();
}
