// Telling the player on Linux: a line on stderr, where a terminal or the session's log shows it, and a box when the
// player must see it.
#include "ui/sdl/desktop_telling.h"

void tell(const std::string& sentence, Telling how) { tellOnStderrAndInBox("plimzo", sentence, how); }
