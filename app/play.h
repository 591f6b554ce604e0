// What every front end does once it has made its platform's pieces: one copy on the save, the game in its window
// until the window unloads, and a word to the player when the coins could not be stored.
#pragma once

#include <optional>
#include <string>

#include "game/save_store.h"

struct FrontEnd {
    SaveStore& saves;
    std::optional<int> scale;  // the window's enlargement when the front end chooses it; otherwise the display's
    // How to play, which F1 shows in a box over the window; empty where the front end shows it itself (the page).
    std::string howToPlay;
    // After each game, waits until the player asks for another (a page, which cannot close its tab); when empty, the
    // program ends with the game.
    void (*awaitPlayAgain)() = nullptr;
};

// Plays until the game ends the program; the exit status.
int play(const FrontEnd& front);
