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

// The length of the sentence's next piece: up to a space or a folder's separator, where a line may end. A backslash
// before an x starts a byte written as \xNN (text/quoted.h), which a break would cut in two: it separates nothing.
std::size_t pieceLength(std::string_view rest) {
    constexpr std::string_view kBreaks = " /\\";
    for (std::size_t at = 0; at < rest.size(); ++at)
        if (kBreaks.find(rest[at]) != std::string_view::npos && !rest.substr(at).starts_with("\\x")) return at + 1;
    return rest.size();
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
        const std::size_t length = pieceLength(rest);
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
