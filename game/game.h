// Form1's part of the game: the record it owns, the platform pieces it plays through, and its four handlers.
#pragma once

#include "form_events.h"
#include "listener.h"
#include "presentation.h"
#include "save_store.h"
#include "state.h"

// Thrown by Form_Unload once the save is stored: how the program ends. Only a platform's main (or a test) catches
// it, so nothing of a turn suspended in a wait runs again, while the unwinding still shuts the window down cleanly.
struct ProgramEnd {};

class Game final : public FormEvents {
public:
    Game(Presentation& window, RandomSource& chance, SaveStore& saveStore, GameListener& hearer = nobodyListens())
        : screen(window), random(chance), saves(saveStore), listener(hearer) {}

    void Form_Load() override;                 // load_and_unload.cpp: restores the coins, makes the first puzzle
    [[noreturn]] void Form_Unload() override;  // load_and_unload.cpp: stores the coins and ends the program
    void Command1_Click() override;            // turn.cpp: one whole turn
    void Label1_Click(i16 Index) override;     // reels.cpp: a stop/hold button

    GameState state{};
    Presentation& screen;
    RandomSource& random;
    SaveStore& saves;
    GameListener& listener;

    // The listener of a game nobody listens to.
    static GameListener& nobodyListens() {
        static GameListener nobody;
        return nobody;
    }
};

// The end of a game: the uncovered picture shows this long, in milliseconds, before the window closes.
inline constexpr i16 kFinalPause = 1500;

// Shows RECORD and SCORE on the two counters.
void showCounters(Game& game);
