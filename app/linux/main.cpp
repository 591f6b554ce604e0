// Plimzo on Linux: the command line, the display and the launcher's folder, then the game in its window, saving to
// "Plimzo.dat" in the current directory.
#include <cstdlib>

#include "app/play.h"
#include "platform/posix/save_file_store.h"
#include "start_up.h"
#include "ui/sdl/scale.h"

int main(int argc, char** argv) {
    const StartUp start = startUp(argc, argv);  // holding the display's connection until the program ends
    if (start.exitStatus) return *start.exitStatus;
    SaveFileStore saves;
    return play({.saves = saves, .scale = forcedScale(std::getenv("PLIMZO_SCALE"))});
}
