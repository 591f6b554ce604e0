// A random player for the headless game: holds, stops, calls and runs out of coins, checking every promise.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "ui/headless/headless_presentation.h"

struct SoakReport {
    long turns = 0, calls = 0, reveals = 0, gamesEnded = 0, closes = 0;
    std::vector<std::string> failures;  // the first few broken promises, with the turn they broke in
    std::vector<PresentationCall> shown;  // every call of every turn, when asked for
};

// Plays the given number of turns, one game after another, keeping the save in memory between them; every game
// tells the listeners what happens, after the window. With keepCalls, the report holds every presentation call, with
// its time.
SoakReport playRandomly(long turns, std::uint64_t seed, const std::vector<GameListener*>& listeners = {},
                        bool keepCalls = false);
