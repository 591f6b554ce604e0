// What every front end does once it has made its platform's pieces: one copy on the save, the game in its window
// until the window unloads, and a word to the player when the coins cannot be kept or could not be stored.
#pragma once

#include <vector>

#include "game/listener.h"
#include "game/save_store.h"
#include "ui/game_window.h"

struct FrontEnd {
    SaveStore& saves;
    GameWindows& windows;  // the window of each game (the SDL window, at the scale the front end chooses)
    // After each game, waits until the player asks for another (a page, which cannot close its tab); when empty, the
    // program ends with the game.
    void (*awaitPlayAgain)() = nullptr;
    // Hear what happens in every game, after the window and in this order (the front end's voice, its own mirror of
    // the controls); when empty, the window alone does.
    std::vector<GameListener*> listeners{};
};

// Plays until the game ends the program; the exit status.
int play(const FrontEnd& front);
