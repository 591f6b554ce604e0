// Plimzo on Linux: the command line, the display and the launcher's folder, then the game in its window, saving to
// "Plimzo.dat" in the current directory.
#include <cstdlib>

#include "app/how_to_play.h"
#include "app/play.h"
#include "app/usage.h"
#include "platform/posix/save_file_store.h"
#include "start_up.h"
#include "ui/sdl/scale.h"

int main(int argc, char** argv) {
    if (const auto status = startUp(argc, argv)) return *status;
    SaveFileStore saves;
    // SDL's box on X takes its width from its longest line and its height from their number: lines of 120 characters
    // keep it within a 1366 x 768 screen.
    return play({.saves = saves,
                 .scale = forcedScale(std::getenv("PLIMZO_SCALE")),
                 .howToPlay = howToPlayText(kWhereTheCoinsAreKept, 120)});
}
