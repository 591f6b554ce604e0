// Quoting text from outside for a sentence: printable UTF-8 as it is, everything else as \xNN.
#include "quoted.h"

#include <algorithm>

#include "utf8.h"

namespace {

bool printable(const Utf8Character& character) {
    const char32_t point = character.point;
    return character.valid && (point >= 0xA0 || (point >= 0x20 && point < 0x7F && point != '"'));
}

}  // namespace

std::string escapedBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
    return shown;
}

std::string quotedForSentence(std::string_view text) {
    std::string shown = "\"";
    while (!text.empty()) {
        const Utf8Character character = firstCharacter(text);
        const std::string_view bytes = text.substr(0, character.length);
        text.remove_prefix(character.length);
        // After the quoting, every \x is an escape: a backslash before an x is one too.
        const bool startsAnEscape = character.point == '\\' && text.starts_with('x');
        if (printable(character) && !startsAnEscape) shown += bytes;
        else shown += escapedBytes(bytes);
    }
    return shown + '"';
}

std::string replacedEach(std::string_view text, std::initializer_list<std::pair<char, std::string_view>> table) {
    std::string replaced;
    for (const char c : text) {
        const auto found = std::find_if(table.begin(), table.end(), [c](const auto& entry) { return entry.first == c; });
        if (found == table.end()) replaced += c;
        else replaced += found->second;
    }
    return replaced;
}
