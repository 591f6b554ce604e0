// Plimzo: opens the game window and runs it until the window is unloaded.
#include "app/start_up.h"
#include "game/game.h"
#include "game/puzzle.h"
#include "platform/posix/save_file_store.h"
#include "ui/sdl/window.h"

int main(int argc, char** argv) {
    if (const auto status = startUp(argc, argv)) return *status;
    try {
        SdlWindow window;
        ClockRandom random;
        SaveFileStore saves;
        Game game(window, random, saves);
        window.run(game);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins; the window was shut down on the way out.
    }
    return 0;
}
