// Start-up and shut-down: restoring and storing the coins, and dispatching the window's events.
#include "state.h"

#include "puzzle.h"
#include "reels.h"
#include "save_file.h"
#include "turn.h"

void showCounters(Game& game) { game.screen.ShowCounters(game.state.RECORD, game.state.SCORE); }

void Game::Form_Load() {
    discardUnfinishedSave(kSaveFileName);
    if (const auto values = readSaveValues(kSaveFileName)) {
        const auto [score, record, check] = *values;
        // A file edited without a matching check value costs both the coins and the record.
        const bool genuine = check == SAVECHECK(score, record);
        state.SCORE = genuine ? score : i16{1};
        state.RECORD = genuine ? record : i16{0};
    } else {
        state.SCORE = 20;  // a first start, or a file that cannot be read: a fresh stake, RECORD untouched
    }
    MONDAI(*this);
    showCounters(*this);
}

void Game::Form_Unload() {
    // A save that cannot be written is not retried: the replace is all or nothing, so the old save survives.
    writeSaveFile(kSaveFileName, state.SCORE, state.RECORD);
    throw ProgramEnd{};
}

void Game::Command1_Click() { ::Command1_Click(*this); }

void Game::Label1_Click(i16 Index) { ::Label1_Click(*this, Index); }
