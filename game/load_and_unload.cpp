// Start-up and shut-down: Form_Load restores the coins and makes the first puzzle, Form_Unload stores them.
#include <tuple>

#include "game.h"
#include "puzzle.h"
#include "save_file.h"

void showCounters(Game& game) {
    game.hearers.CountersShown(game.state.RECORD, game.state.SCORE);
}

void Game::Form_Load() {
    if (const auto values = saves.load()) {
        std::tie(state.SCORE, state.RECORD) = restoredCoins(*values);
    } else {
        state.SCORE = kFreshStake;  // a first start, or a save that cannot be read: RECORD untouched
    }
    MONDAI(*this);
    showCounters(*this);
    hearers.GameStarted(state.SCORE, state.RECORD);
}

void Game::Form_Unload() {
    // A save that cannot be stored is not retried: the store replaces all or nothing, so the old save survives.
    saves.store(formatSaveLine(state.SCORE, state.RECORD));
    throw ProgramEnd{};
}
