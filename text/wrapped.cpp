// Line breaking by columns: a line is filled up with the pieces a break may come between.
#include "wrapped.h"

#include "utf8.h"

namespace {

bool isWide(char32_t point) { return columnsOf(point) == 2; }

// Punctuation no line starts with in Japanese: a break before it moves it to the line above instead.
bool closesAPhrase(char32_t point) {
    static constexpr std::u32string_view kClosing = U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kClosing.find(point) != std::u32string_view::npos;
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    return (isWide(before) || isWide(after)) && !closesAPhrase(after);
}

std::vector<LinePiece> linePieces(std::string_view paragraph) {
    std::vector<LinePiece> pieces;
    bool spaceBefore = false, breakable = true;
    char32_t previous = 0;
    while (!paragraph.empty()) {
        const Utf8Character character = firstCharacter(paragraph);
        const std::string_view bytes = paragraph.substr(0, character.length);
        paragraph.remove_prefix(character.length);
        if (bytes == " ") {
            spaceBefore = !pieces.empty();
            breakable = true;
            continue;
        }
        if (breakable || mayBreakBetween(previous, character.point)) pieces.push_back({"", 0, spaceBefore});
        pieces.back().text += bytes;
        pieces.back().columns += columnsOf(character.point);
        spaceBefore = breakable = false;
        previous = character.point;
    }
    return pieces;
}

std::size_t columnsOf(char32_t point) {
    const bool wide = (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0x303E) ||
                      (point >= 0x3041 && point <= 0x33FF) || (point >= 0x3400 && point <= 0x4DBF) ||
                      (point >= 0x4E00 && point <= 0x9FFF) || (point >= 0xA000 && point <= 0xA4CF) ||
                      (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF) ||
                      (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60) ||
                      (point >= 0xFFE0 && point <= 0xFFE6) || (point >= 0x20000 && point <= 0x3FFFD);
    return wide ? 2 : 1;
}

std::string wrapped(std::string_view paragraph, std::size_t columns) {
    std::string text, line;
    std::size_t lineColumns = 0;
    for (const LinePiece& piece : linePieces(paragraph)) {
        const std::size_t space = piece.spaceBefore ? 1 : 0;
        if (!line.empty() && lineColumns + space + piece.columns > columns) {
            text += line + '\n';
            line.clear();
            lineColumns = 0;
        }
        if (!line.empty() && piece.spaceBefore) {
            line += ' ';
            ++lineColumns;
        }
        line += piece.text;
        lineColumns += piece.columns;
    }
    if (!line.empty()) text += line + '\n';
    return text;
}
