// Plimzo in the browser: the rules in the SDL window on the page's canvas, the coins in the page's localStorage.
#include "game/game.h"
#include "game/puzzle.h"
#include "page.h"
#include "platform/web/local_storage_store.h"
#include "platform/web/store_on_change.h"
#include "ui/sdl/window.h"
#include "ui/web/before_sleep.h"

int main() {
    // A second tab would play on the same coins and overwrite the first one's: it waits until the first is closed,
    // as a second desktop copy in the same folder does not start.
    awaitTabLock();
    LocalStorageStore saves;
    ClockRandom random;
    // A page cannot close its tab: the end of a game leaves the uncovered picture, and Play again opens a new window
    // on the same canvas, whose Form_Load finds the fresh stake the end stored.
    for (;;) {
        SdlWindow window;
        Game game(window, random, saves);
        StoreOnChange storeCoins(game.state, saves);
        beforeEverySleep([&] { storeCoins(); });
        whenPageHidden([&] { storeCoins(); });
        try {
            window.run(game);
        } catch (const ProgramEnd&) {
            // Form_Unload has stored the coins.
        }
        beforeEverySleep(nullptr);
        whenPageHidden(nullptr);
        awaitPlayAgain();
    }
}
