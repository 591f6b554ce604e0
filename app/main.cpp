// Plimzo: opens the game window and runs it until the window is unloaded.
#include <cstdio>
#include <cstdlib>

#include "app/start_up.h"
#include "game/game.h"
#include "game/puzzle.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/save_file_store.h"
#include "ui/sdl/message_box.h"
#include "ui/sdl/quit_signals.h"
#include "ui/sdl/window.h"

int main(int argc, char** argv) {
    if (const auto status = startUp(argc, argv)) return *status;
    blockEndingSignals();
    const FolderLock lock(".");
    if (lock.takenByAnother()) {
        std::fputs("plimzo: the game is already running in this folder; this copy does not start\n", stderr);
        showMessageBox("The game is already running in this folder.\n"
                       "This copy does not start, so that neither copy loses the other's coins.");
        return EXIT_FAILURE;
    }

    SdlWindow window;
    turnEndingSignalsIntoQuit();
    ClockRandom random;
    SaveFileStore saves;
    Game game(window, random, saves);
    try {
        window.run(game);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins, or said on stderr why it could not.
    }
    // A player who closed the window is there to read why the coins were lost; a signal or a logout must not wait.
    if (!saves.failure().empty() && window.closedByPlayer()) showMessageBox("Sorry: " + saves.failure() + ".");
    return EXIT_SUCCESS;
}
