// Scoring a finished spin against the hidden answer, and the payout table of a reveal.
#pragma once

#include "highlights.h"
#include "state.h"

// Positions of the two item symbols: they change the base speed of the reel that rests on them.
inline constexpr i16 kMagnifierPosition = 112;  // slows the reel down by 3 while it is above 5
inline constexpr i16 kBombPosition = 272;       // speeds the reel up by 3
// The bomb's ceiling. With no speed above 320 every reel position stays within -16 to 335, so a reel held on
// the bomb for any number of turns can neither overflow its position nor draw outside the strip.
inline constexpr i16 kMaxBaseSpeed = 320;

using Marks = std::array<Mark, 3>;

struct SpinScore {
    i16 HITS = 0;   // columns whose reel shows that column's own answer symbol
    i16 FOUND = 0;  // HITS plus the answer slots matched by another column's reel
    Marks REELMARK{};
    Marks ANSMARK{};
    friend bool operator==(const SpinScore&, const SpinScore&) = default;
};

// Applies the items to the base speeds and compares the reels with the answer.
SpinScore SCORESPIN(GameState& state);

// The coins a reveal pays for its counts: one of 0, 2, 3, 10, 11, 15, 30, 31 and 45.
i16 PAYTABLE(i16 HITS, i16 FOUND);
