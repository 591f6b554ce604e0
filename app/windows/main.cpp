// Plimzo on Windows: the console it may have been started from, the command line and the Start menu's folder, then
// the game in its window, saving to "Plimzo.dat" in the current folder.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

#include "app/command_line.h"
#include "app/how_to_play.h"
#include "app/play.h"
#include "app/usage.h"
#include "app/scale_factors.h"
#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "console.h"
#include "display_languages.h"
#include "launcher_folder.h"
#include "monitor_scale.h"
#include "save/save_file_store.h"
#include "ui/sdl/message_box.h"
#include "ui/sdl/window.h"
#include "ui/speech/sentences.h"
#include "ui/speech/windows/notification_voice.h"
#include "ui/speech/windows/uia_channel.h"
#include "ui/tell.h"

int main(int argc, char** argv) {
    attachToStartingConsole();
    // Before anything is said: --help, the boxes and How to play are in the player's display language.
    useCatalogue(catalogueFor(displayLanguages(), kCatalogues));
    // The manifest makes the program's code page UTF-8, so the arguments arrive in UTF-8.
    const CommandLine command = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1), stdout,
                                                stderr);
    if (command.exitStatus) return *command.exitStatus;
    if (command.fromLauncher) {
        if (const auto failure = enterLauncherFolder()) {
            tell(*failure, Telling::LineAndBox);
            return EXIT_FAILURE;
        }
    }
    SaveFileStore saves;
    // The program is DPI aware, so its window is measured in the monitor's own pixels: its output is never scaled.
    // F1 shows Windows' own box, which screen readers read and which wraps the paragraphs itself.
    SdlWindows windows([](int) { return primaryMonitorScale(forcedScale(std::getenv("PLIMZO_SCALE"))); },
                       {.title = std::string(howToPlayTitle()),
                        .text = howToPlayText(whereTheCoinsAreKept()),
                        .show = showMessageBoxOver});
    // Raised for the screen reader while one runs, or as PLIMZO_SPEECH says: "on" raises even where the screen reader
    // does not set the system's flag, "off" never.
    NotificationVoice voice(speechSetting(std::getenv("PLIMZO_SPEECH")), std::make_shared<UiaChannel>());
    Narrator narrator(voice);
    return play({.saves = saves, .windows = windows, .listeners = {&narrator}});
}
