// Plimzo on Linux: the command line, the display and the launcher's folder, then the game in its window, saving to
// "Plimzo.dat" in the current directory.
#include "app/play.h"
#include "display_scale.h"
#include "platform/save_file_store.h"
#include "start_up.h"
#include "ui/sdl/window.h"

int main(int argc, char** argv) {
    const StartUp start = startUp(argc, argv);  // holding the display's connection until the program ends
    if (start.exitStatus) return *start.exitStatus;
    SaveFileStore saves;
    SdlWindows windows(firstDisplayScale);
    return play({.saves = saves, .windows = windows});
}
