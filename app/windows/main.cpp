// Plimzo on Windows: opens the game window and runs it until the window is unloaded.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "app/command_line.h"
#include "console.h"
#include "game/game.h"
#include "game/puzzle.h"
#include "game/save_file.h"
#include "launcher_folder.h"
#include "monitor_scale.h"
#include "platform/windows/folder_lock.h"
#include "platform/windows/save_file_store.h"
#include "ui/sdl/message_box.h"
#include "ui/sdl/scale.h"
#include "ui/sdl/window.h"
#include "ui/windows/session_endings.h"

namespace {

// A message for the player: the console's line when started from one, and a box, since a GUI program usually has
// no console to say it on.
void tell(const std::string& sentence) {
    std::fprintf(stderr, "Plimzo: %s\n", sentence.c_str());
    std::fflush(stderr);
    showMessageBox(sentence);
}

}  // namespace

int main(int argc, char** argv) {
    attachToStartingConsole();
    const CommandLine command = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1), stdout,
                                                stderr);
    if (command.exitStatus) return *command.exitStatus;
    if (command.fromLauncher) {
        if (const auto failure = enterLauncherFolder()) {
            tell("Plimzo cannot start: " + *failure + ".");
            return EXIT_FAILURE;
        }
    }
    closeOnConsoleEndings();
    const FolderLock lock(".");
    if (lock.takenByAnother()) {
        tell("The game is already running in this folder.\n"
             "This copy does not start, so that neither copy loses the other's coins.");
        return EXIT_FAILURE;
    }

    SdlWindow window(primaryMonitorScale(forcedScale(std::getenv("PLIMZO_SCALE"))));
    ClockRandom random;
    SaveFileStore saves;
    Game game(window, random, saves);
    storeAtSessionEnd([&] { saves.store(formatSaveLine(game.state.SCORE, game.state.RECORD)); });
    try {
        window.run(game);
    } catch (const ProgramEnd&) {
        // Form_Unload has stored the coins, or said on stderr why it could not.
    }
    // A player who closed the window is there to read why the coins were lost; a console's end must not wait.
    if (!saves.failure().empty() && window.closedByPlayer()) showMessageBox("Sorry: " + saves.failure() + ".");
    return EXIT_SUCCESS;
}
