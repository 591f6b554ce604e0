// A random player for the headless game: holds, stops, calls and runs out of coins, checking every promise.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct SoakReport {
    long turns = 0, calls = 0, reveals = 0, gamesEnded = 0, closes = 0;
    std::vector<std::string> failures;  // the first few broken promises, with the turn they broke in
};

// Plays the given number of turns, one game after another, keeping the save in memory between them.
SoakReport playRandomly(long turns, std::uint64_t seed);
