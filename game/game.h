// Form1's part of the game: the record it owns, the platform pieces it plays through, and its four handlers.
#pragma once

#include <vector>

#include "form_events.h"
#include "hearers.h"
#include "presentation.h"
#include "save_store.h"
#include "state.h"
#include "window_controls.h"

// Thrown by Form_Unload once the save is stored: how the program ends. Only a platform's main (or a test) catches
// it, so nothing of a turn suspended in a wait runs again, while the unwinding still shuts the window down cleanly.
struct ProgramEnd {};

class Game final : public FormEvents {
public:
    // The window hears every fact first, then each of `listeners` in turn.
    Game(Presentation& window, RandomSource& chance, SaveStore& saveStore, const std::vector<GameListener*>& listeners = {})
        : screen(window), random(chance), saves(saveStore), windowControls_(window), hearers(windowControls_, listeners) {}

    void Form_Load() override;                 // load_and_unload.cpp: restores the coins, makes the first puzzle
    [[noreturn]] void Form_Unload() override;  // load_and_unload.cpp: stores the coins and ends the program
    void Command1_Click() override;            // turn.cpp: one whole turn
    void Label1_Click(i16 Index) override;     // reels.cpp: a stop/hold button

    GameState state{};
    Presentation& screen;
    RandomSource& random;
    SaveStore& saves;

private:
    WindowControls windowControls_;  // made before the hearers, who tell it first

public:
    // Whom the rules tell what happened and which controls changed, each fact once.
    Hearers hearers;
};

// The end of a game: the uncovered picture shows this long, in milliseconds, before the window closes.
inline constexpr i16 kFinalPause = 1500;

// Shows RECORD and SCORE on the two counters.
void showCounters(Game& game);
