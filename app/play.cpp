// The game's run, shared by every front end: refuse a second copy, play in the window, catch the end, tell the
// player what went wrong (at start when the coins of the session cannot be kept, and at the end).
#include "play.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/puzzle.h"
#include "language/translation.h"
#include "save/one_copy.h"
#include "store_on_change.h"
#include "ui/endings.h"
#include "ui/tell.h"

namespace {

// The answers to what ends the game from outside: close the window as the player would, or store the coins of the
// game being played at once.
class GameEndings final : public EndingAnswers {
public:
    GameEndings(SaveStore& saves, GameWindows& windows) : saves_(saves), windows_(windows) {}

    void closeSoon() override { windows_.askToClose(); }
    void storeNow() override { store(); }
    [[noreturn]] void storeAndEnd() override {
        const bool stored = store();
        std::fflush(nullptr);
        std::_Exit(stored ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    void playing(Game& game) { storeCoins_.emplace(game.state, saves_); }
    void stopped() { storeCoins_.reset(); }

private:
    // Whether the coins are stored. A page stores at every sleep: a failure is told once, until a store succeeds again.
    bool store() {
        if (!storeCoins_) return true;
        if ((*storeCoins_)()) {
            told_.clear();
            return true;
        }
        if (saves_.failure() != told_) {
            told_ = saves_.failure();
            tell(told_);
        }
        return false;
    }

    SaveStore& saves_;
    GameWindows& windows_;
    std::optional<StoreOnChange> storeCoins_;
    std::string told_;  // the failure last told
};

// The game's handlers, and its start told. Until Form_Load has read the save (waiting a moment for one another program
// holds), nothing has been played and the save is as it was: whatever ends the program then ends it at once. When
// the coins of this session cannot be kept, a box says so before the first turn, which ends the same way, as a
// failure. Then the game's own endings are watched again.
class GameToldAtStart final : public FormEvents {
public:
    GameToldAtStart(Game& game, GameEndings& endings) : game_(game), endings_(endings) {}

    void Form_Load() override {
        endAtOnceOnEndings(EXIT_SUCCESS);
        game_.Form_Load();
        if (const std::string& lost = game_.saves.failure(); !lost.empty()) {
            endAtOnceOnEndings(EXIT_FAILURE);
            tell(lost, Telling::LineAndBox);
        }
        watchEndings(endings_);
        watchEndingsOnceTheWindowIsOpen();
    }
    void Form_Unload() override { game_.Form_Unload(); }
    void Command1_Click() override { game_.Command1_Click(); }
    void Label1_Click(i16 Index) override { game_.Label1_Click(Index); }

private:
    Game& game_;
    GameEndings& endings_;
};

// One game in the open window, from Form_Load to Form_Unload; whether its coins were stored. The window stays, with
// the game's last frame on it.
bool playIn(GameWindow& window, RandomSource& random, SaveStore& saves, const std::vector<GameListener*>& listeners,
            GameEndings& endings) {
    watchEndingsOnceTheWindowIsOpen();
    Game game(window, random, saves, listeners);
    GameToldAtStart told(game, endings);
    endings.playing(game);
    try {
        window.run(told);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins, or found it could not.
    }
    endings.stopped();
    const bool stored = saves.failure().empty();
    endAtOnceOnEndings(stored ? EXIT_SUCCESS : EXIT_FAILURE);
    return stored;
}

}  // namespace

int play(const FrontEnd& front) {
    // Until a game runs, whatever ends the program ends it, even while the box below waits for the player.
    endAtOnceOnEndings(EXIT_FAILURE);
    const OneCopy copy(kSaveFileName);
    if (copy.takenByAnother()) {
        tell(std::string(translated("the game is already running in this folder; this copy does not start")),
             Telling::LineAndBox);
        return EXIT_FAILURE;
    }
    ClockRandom random;
    GameEndings endings(front.saves, front.windows);
    for (;;) {
        watchEndings(endings);
        std::unique_ptr<GameWindow> window;
        try {
            window = front.windows.open();
        } catch (const WindowUnavailable& unavailable) {
            endAtOnceOnEndings(EXIT_FAILURE);
            tell(unavailable.what(), Telling::LineAndBox);
            return EXIT_FAILURE;
        }
        const bool stored = playIn(*window, random, front.saves, front.listeners, endings);
        if (front.awaitPlayAgain) {
            // The page keeps the last frame on its canvas until the player asks for another game.
            if (!stored) tell(front.saves.failure());
            front.awaitPlayAgain();
            continue;
        }
        const bool closedByPlayer = window->closedByPlayer();
        window.reset();  // the frozen window goes before any box
        if (stored) return EXIT_SUCCESS;
        // A player who closed the window is there to read why the coins were lost; a signal or a logout must not
        // wait. Coins that could not be stored make the end a failure, whatever else went right.
        tell(front.saves.failure(), closedByPlayer ? Telling::LineAndBox : Telling::Line);
        return EXIT_FAILURE;
    }
}
