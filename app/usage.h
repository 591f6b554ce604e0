// The front end's own words: its part of --help (its synopsis, and where its save is kept and how its window is
// enlarged; the keys and the options follow it, the same everywhere), and How to play's word on where it keeps the
// coins.
#pragma once

#include <string_view>

#include "language/wording.h"

// Each in the player's language (language/translation.h); where the coins are kept as written or for the ear, as How
// to play (language/wording.h).
std::string_view usage();
std::string_view whereTheCoinsAreKept(const Wording& wording = kWritten);
