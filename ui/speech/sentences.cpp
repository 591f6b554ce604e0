// The sentences: the fewest words that say it, numbers as digits, reels counted from 1 as the keys 1 to 3 are, in the
// player's language.
#include "sentences.h"

#include <initializer_list>

#include "assets/symbol_names.h"
#include "language/translation.h"

// Each message is a whole sentence or phrase, in the context "spoken": a translation writes it for the ear, and
// in an order of its own.
namespace {

std::string number(i16 n) { return std::to_string(n); }

std::string reelNumber(std::size_t i) { return number(static_cast<i16>(i + 1)); }

// "20 coins", within a sentence.
std::string coins(i16 n) {
    return filledIn(translatedCountIn("spoken", "{1} coin", "{1} coins", static_cast<unsigned long>(n)), {number(n)});
}

// "19 coins.", a sentence of its own.
std::string coinsLeft(i16 n) {
    return filledIn(translatedCountIn("spoken", "{1} coin.", "{1} coins.", static_cast<unsigned long>(n)),
                    {number(n)});
}

// The three reels' pictures in one sentence: "Reels Cat, Bomb, Rosy."
std::string threePictures(std::string_view message, const ReelArray& positions) {
    return filledIn(message, {symbolName(positions[0]), symbolName(positions[1]), symbolName(positions[2])});
}

// "2 found, 1 in place.", the lamps' two rows; "None found." when every lamp stays dark.
std::string counts(i16 FOUND, i16 HITS) {
    if (FOUND == 0) return std::string(translatedIn("spoken", "None found."));
    // TRANSLATORS: {1} yellow lamps lit (the answer's pictures on the reels, in any column), {2} red (in their own).
    return filledIn(translatedIn("spoken", "{1} found, {2} in place."), {number(FOUND), number(HITS)});
}

// The sentences one after another, a space between them.
std::string joined(std::initializer_list<std::string> said) {
    std::string text;
    for (const std::string& sentence : said) {
        if (sentence.empty()) continue;
        if (!text.empty()) text += ' ';
        text += sentence;
    }
    return text;
}

// "Reel 2 slower. Reel 3 faster." for each reel an item changed.
std::string effectsSaid(const ItemEffects& effects) {
    std::string said;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] == ItemEffect::None) continue;
        const std::string_view message = effects[i] == ItemEffect::Slower
                                             ? translatedIn("spoken", "Reel {1} slower.")
                                             : translatedIn("spoken", "Reel {1} faster.");
        said = joined({said, filledIn(message, {reelNumber(i)})});
    }
    return said;
}

}  // namespace

namespace sentences {

std::string started(i16 SCORE, i16 RECORD) {
    // TRANSLATORS: {1} is a count of coins, "20 coins"; {2} the record; F1 opens How to play.
    const std::string_view message = translatedIn("spoken", "Plimzo. {1}, record {2}. F1 for the rules.");
    return filledIn(message, {coins(SCORE), number(RECORD)});
}

std::string held(i16 reel, i16 position, bool isHeld) {
    // TRANSLATORS: a reel, {1} from the left, is held (or let go: free); {2} is the picture it shows.
    const std::string_view message =
        isHeld ? translatedIn("spoken", "Reel {1} held, {2}.") : translatedIn("spoken", "Reel {1} free, {2}.");
    return filledIn(message, {reelNumber(static_cast<std::size_t>(reel)), symbolName(position)});
}

std::string spinEnded(const ReelArray& REELPOS, const ItemEffects& effects, i16 FOUND, i16 HITS, i16 SCORE) {
    // TRANSLATORS: the three pictures the reels stopped on, from the left.
    const std::string_view reels = translatedIn("spoken", "{1}, {2}, {3}.");
    return joined({threePictures(reels, REELPOS), effectsSaid(effects), counts(FOUND, HITS), coinsLeft(SCORE)});
}

std::string coinsRanOut() { return std::string(translatedIn("spoken", "Out of coins. The answer:")); }

std::string revealed(const RevealFacts& facts) {
    // A call's reels were held and heard; a reveal for want of coins follows a spin nobody has heard yet.
    const std::string reels = facts.call ? std::string(translatedIn("spoken", "Call."))
                                         : threePictures(translatedIn("spoken", "Reels {1}, {2}, {3}."), facts.REELPOS);
    const std::string answer = threePictures(translatedIn("spoken", "Answer {1}, {2}, {3}."), facts.ANSWER);
    // TRANSLATORS: the coins the revealed answer pays.
    const std::string pays = filledIn(translatedIn("spoken", "Pays {1}."), {number(facts.PAYOUT)});
    const std::string record = facts.newRecord ? std::string(translatedIn("spoken", "New record.")) : std::string();
    return joined({reels, answer, counts(facts.FOUND, facts.HITS), pays, coinsLeft(facts.SCORE), record});
}

std::string ended(i16 stake) {
    // TRANSLATORS: {1} is a count of coins, "20 coins": the stake the next game starts with.
    return filledIn(translatedIn("spoken", "Game over. {1} for next time."), {coins(stake)});
}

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
