// Plimzo: opens the game window and runs it until the window is unloaded.
#include "game/puzzle.h"
#include "game/state.h"
#include "ui/sdl_window.h"

int main() {
    try {
        SdlWindow window;
        ClockRandom random;
        Game game(window, random);
        window.run(game);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins; the window was shut down on the way out.
    }
    return 0;
}
