// Telling the player on Windows: a line on stderr, which a console the game was started from shows (or a file it
// was sent to), and Windows' own box, since a program started from Explorer or the Start menu has nowhere else to say
// it. The line names the program as its file is named.
#include "ui/sdl/desktop_telling.h"
#include "ui/sdl/message_box.h"

void tell(const std::string& sentence, Telling how) {
    tellOnStderrAndInBox("Plimzo", sentence, how, showMessageBox);
}
