// The game's run, shared by every front end: refuse a second copy, play in the window, catch the end, tell the
// player what went wrong.
#include "play.h"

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
    // A page stores at every sleep: a failure is told once, until a store succeeds again.
    void storeNow() override {
        if (!storeCoins_) return;
        if ((*storeCoins_)()) {
            told_.clear();
        } else if (saves_.failure() != told_) {
            told_ = saves_.failure();
            tell(told_);
        }
    }

    void playing(Game& game) { storeCoins_.emplace(game.state, saves_); }
    void stopped() { storeCoins_.reset(); }

private:
    SaveStore& saves_;
    std::optional<StoreOnChange> storeCoins_;
    std::string told_;  // the failure last told
};

// One game, from a new window to Form_Unload. False when the window could not be opened.
bool playOneGame(const FrontEnd& front, RandomSource& random, GameEndings& endings) {
    watchEndings(endings);
    std::optional<SdlWindow> window;
    try {
        window.emplace(front.scale);
    } catch (const WindowUnavailable& unavailable) {
        tell(unavailable.what(), Telling::LineAndBox);
        return false;
    }
    watchEndingsOnceTheWindowIsOpen();
    Game game(*window, random, front.saves);
    endings.playing(game);
    try {
        window->run(game);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins, or found it could not.
    }
    stopWatchingEndings();
    endings.stopped();
    // A player who closed the window is there to read why the coins were lost; a signal or a logout must not wait.
    if (const std::string& failure = front.saves.failure(); !failure.empty())
        tell(failure, window->closedByPlayer() ? Telling::LineAndBox : Telling::Line);
    return true;
}

}  // namespace

int play(const FrontEnd& front) {
    const OneCopy copy(kSaveFileName);
    if (copy.takenByAnother()) {
        tell("the game is already running in this folder; this copy does not start", Telling::LineAndBox);
        return EXIT_FAILURE;
    }
    ClockRandom random;
    GameEndings endings(front.saves);
    while (playOneGame(front, random, endings)) {
        if (!front.awaitPlayAgain) return EXIT_SUCCESS;
        front.awaitPlayAgain();
    }
    return EXIT_FAILURE;
}
