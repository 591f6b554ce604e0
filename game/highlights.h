// The highlights the sprite sheet has a column for: a symbol cell's mark and a lamp's colour.
#pragma once

#include "numbers.h"

// How a symbol on the reels or in the answer matched, which picks its cell's highlight: no match; matched in another
// column (on a reel also: resting on an item); exact.
enum class Mark : i16 { None = 0, Cross = 1, Exact = 2 };

// A lamp's colour: off; yellow for an answer symbol found anywhere; red for one in its own column.
enum class Lamp : i16 { Off = 0, Found = 1, Hit = 2 };

// The sprite sheet's column of a highlight, counted from 0.
constexpr i16 columnOf(Mark mark) { return static_cast<i16>(mark); }
constexpr i16 columnOf(Lamp lamp) { return static_cast<i16>(lamp); }
