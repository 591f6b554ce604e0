// Telling the player on a desktop: the line on stderr, and the same words as a sentence in SDL's box.
#include "desktop_telling.h"

#include <cctype>
#include <cstdio>

#include "message_box.h"

void tellOnStderrAndInBox(std::string_view program, const std::string& sentence, Telling how) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), sentence.c_str());
    std::fflush(stderr);
    if (how != Telling::LineAndBox || sentence.empty()) return;
    std::string text = sentence + ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    showMessageBox(text);
}
