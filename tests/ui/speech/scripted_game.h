// A short game every voice's test plays: its sentences, told to the voice under test, and the coins it stores.
#pragma once

#include <deque>

#include "fixtures.h"
#include "game/save_file.h"
#include "ui/speech/sentences.h"

// Answers 16, 48, 80; reels start at 16, 48, 144; base speeds 12; then the next puzzle.
inline const std::deque<double> kScriptedPuzzle{1 / 8.0, 1 / 8.0, 2 / 8.0, 2 / 8.0, 3 / 8.0, 5 / 8.0, 0.5, 0.5, 0.5};

// The nine sentences of the game below, in order.
inline constexpr std::size_t kScriptedSentences = 9;

// A game started from 2 coins (record 9), told to the voice: two holds, a spin that goes on, a release and a hold,
// a spin that runs out of coins, its reveal (nothing matches the answer) and the end, which stores 20 coins and
// record 9. True when it ended the program, as it must.
inline bool playScriptedGame(Voice& voice, MemorySaveStore& saves) {
    HeadlessPresentation screen;
    ScriptedRandom random(kScriptedPuzzle);
    Narrator narrator(voice);
    saves.line = formatSaveLine(2, 9);
    Game game(screen, random, saves, {&narrator});
    screen.attach(game);
    game.Form_Load();
    game.state.ANSWER = {240, 240, 240};
    game.state.REELPOS = {144, 176, 208};
    game.Label1_Click(0);
    game.Label1_Click(1);
    screen.schedule(screen.clock + 101, {HeadlessEvent::Kind::ClickButton, 2});
    game.Command1_Click();
    game.Label1_Click(1);
    game.Label1_Click(1);
    screen.schedule(screen.clock + 101, {HeadlessEvent::Kind::ClickButton, 2});
    try {
        game.Command1_Click();
    } catch (const ProgramEnd&) {
        return true;
    }
    return false;
}
