// Telling the player on Linux: a line on stderr, where a terminal or the session's log shows it, and the program's own
// box when the player must see it.
#include "ui/sdl/desktop_telling.h"
#include "ui/sdl/own_box.h"

void tell(const std::string& sentence, Telling how) {
    tellOnStderrAndInBox("plimzo", sentence, how, showOwnMessageBox);
}
