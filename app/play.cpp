// The game's run, shared by every front end: refuse a second copy, play in the window, catch the end, tell the
// player what went wrong.
#include "play.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/puzzle.h"
#include "platform/one_copy.h"
#include "store_on_change.h"
#include "ui/endings.h"
#include "ui/sdl/window.h"
#include "ui/tell.h"

namespace {

// The answers to what ends the game from outside: close the window as the player would, or store the coins of the
// game being played at once.
class GameEndings final : public EndingAnswers {
public:
    explicit GameEndings(SaveStore& saves) : saves_(saves) {}

    void closeSoon() override { SdlWindow::askToClose(); }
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
    std::optional<StoreOnChange> storeCoins_;
    std::string told_;  // the failure last told
};

// One game in the open window, from Form_Load to Form_Unload; whether its coins were stored. The window stays, with
// the game's last frame on it.
bool playIn(SdlWindow& window, RandomSource& random, SaveStore& saves, GameEndings& endings) {
    watchEndingsOnceTheWindowIsOpen();
    Game game(window, random, saves);
    endings.playing(game);
    try {
        window.run(game);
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
        tell("the game is already running in this folder; this copy does not start", Telling::LineAndBox);
        return EXIT_FAILURE;
    }
    ClockRandom random;
    GameEndings endings(front.saves);
    for (;;) {
        watchEndings(endings);
        std::optional<SdlWindow> window;
        try {
            window.emplace(front.scale);
        } catch (const WindowUnavailable& unavailable) {
            endAtOnceOnEndings(EXIT_FAILURE);
            tell(unavailable.what(), Telling::LineAndBox);
            return EXIT_FAILURE;
        }
        window->setHowToPlay(front.howToPlay);
        const bool stored = playIn(*window, random, front.saves, endings);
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
