// Telling the player on a desktop: the line on stderr, and the same words as a sentence in the desktop's box.
#include "desktop_telling.h"

#include <cctype>
#include <cstdio>

namespace {

// Characters, not bytes: a folder's name may be written in any script.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return count;
}

}  // namespace

std::string boxText(std::string_view sentence) {
    std::string text, line;
    const auto endLine = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line;
        line.clear();
    };
    std::string sentenceWithStop(sentence);
    sentenceWithStop += '.';
    std::string_view rest = sentenceWithStop;
    while (!rest.empty()) {
        // A piece ends where a line may: after a space, or after a folder's separator.
        const std::size_t breakAt = rest.find_first_of(" /\\");
        const std::size_t length = breakAt == std::string_view::npos ? rest.size() : breakAt + 1;
        const std::string_view piece = rest.substr(0, length);
        rest.remove_prefix(length);
        const std::size_t shown = characters(piece) - (piece.back() == ' ');
        if (!line.empty() && characters(line) + shown > kBoxColumns) {
            endLine();
            text += '\n';
        }
        if (!line.empty() || piece != " ") line += piece;
    }
    endLine();
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void tellOnStderrAndInBox(std::string_view program, const std::string& sentence, Telling how,
                          void (*showBox)(const std::string& text)) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), sentence.c_str());
    std::fflush(stderr);
    if (how == Telling::LineAndBox && !sentence.empty()) showBox(boxText(sentence));
}
