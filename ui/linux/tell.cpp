// Telling the player on Linux: a line on stderr, where a terminal or the session's log shows it, and a box when the
// player must see it.
#include <cctype>
#include <cstdio>

#include "ui/sdl/message_box.h"
#include "ui/tell.h"

void tell(const std::string& sentence, Telling how) {
    std::fprintf(stderr, "plimzo: %s\n", sentence.c_str());
    if (how != Telling::LineAndBox || sentence.empty()) return;
    std::string text = sentence + ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    showMessageBox(text);
}
