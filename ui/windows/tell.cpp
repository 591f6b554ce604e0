// Telling the player on Windows: a line on stderr, which a console the game was started from shows (or a file it
// was sent to), and a box, since a program started from Explorer or the Start menu has nowhere else to say it.
#include <cctype>
#include <cstdio>

#include "ui/sdl/message_box.h"
#include "ui/tell.h"

void tell(const std::string& sentence, Telling how) {
    std::fprintf(stderr, "Plimzo: %s\n", sentence.c_str());
    std::fflush(stderr);
    if (how != Telling::LineAndBox || sentence.empty()) return;
    std::string text = sentence + ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    showMessageBox(text);
}
