// Plimzo in the browser: the rules in the SDL window on the page's canvas, the coins in the page's localStorage.
#include "app/play.h"
#include "page.h"
#include "platform/web/local_storage_store.h"
#include "ui/sdl/window.h"

int main() {
    LocalStorageStore saves;
    // The page enlarges the canvas itself, by a whole number that fits the tab, so the window stays at the game's
    // own size. It cannot close its tab: the end of a game leaves the uncovered picture, and Play again opens a new
    // window on the same canvas, whose Form_Load finds the fresh stake the end stored.
    SdlWindows windows([](int) { return 1; });
    return play({.saves = saves, .windows = windows, .awaitPlayAgain = awaitPlayAgain});
}
