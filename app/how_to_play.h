// How to play: the one text of the rules in the player's terms. The desktop shows it in a box on F1, with the front
// end's own word on where it keeps the coins; the page shows it beside its canvas, and the man page and the README
// carry it: tests/help/how_to_play_docs writes it into them, and the suite checks that they still hold it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/numbers.h"
#include "language/wording.h"

// What a reveal pays for one pair of counts that scoring can give, named by the lamps they light.
struct Payout {
    i16 yellow;  // FOUND: the answer's symbols on the reels, in any column
    i16 red;     // HITS: those in their own column
    i16 coins;   // PAYTABLE(HITS, FOUND)
};

struct HowToPlay {
    std::vector<std::string_view> rules;    // the paragraphs before the pay table
    std::string_view payTableTitle;
    std::vector<Payout> payTable;           // every pair scoring can give, by yellow lamps, then by red
    std::vector<std::string_view> endings;  // the paragraphs after it: the coins running out, the keys
};

// In the player's language, as written or for the ear (language/wording.h).
HowToPlay howToPlay(const Wording& wording = kWritten);

// The keys, which --help says too, in the player's language.
std::string_view keys(const Wording& wording = kWritten);

// The pay table in words, a line for each count of yellow lamps: "2 yellow: 10 coins; with 1 red: 11; ...".
std::vector<std::string> payTableLines(const std::vector<Payout>& table, const Wording& wording = kWritten);

// The paragraphs around the pay table, in order, with the table between them: how each document lays it out.
void eachPart(const HowToPlay& text, const std::function<void(std::string_view)>& paragraph,
              const std::function<void()>& table);

// How to play in roff, for a manual page: a paragraph a .PP, the pay table's lines as they are.
std::string howToPlayRoff(const HowToPlay& text);

// The title of the box that shows it.
std::string_view howToPlayTitle();

// The text a box shows, and a voice reads worded for the ear: How to play, then the front end's paragraph on where it
// keeps the coins. Each paragraph is one line, for the box to wrap to its own width (both desktops' boxes do); the pay
// table's lines are indented.
std::string howToPlayText(std::string_view whereTheCoinsAreKept, const Wording& wording = kWritten);
