#include "text/roff.h"

#include "text/utf8.h"
#include "text/wrapped.h"

std::string roffLines(std::string_view paragraph) {
    std::string text;
    char32_t previous = ' ';
    for (const char32_t point : decodeUtf8(paragraph)) {
        if (previous != ' ' && point != ' ' && mayBreakBetween(previous, point)) text += "\\:";
        if (point == '\\')
            text += "\\e";
        else if (point == '-')
            text += "\\-";
        else
            text += encodeUtf8(std::u32string_view(&point, 1));
        previous = point;
    }
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1)) text[at + 1] = '\n';
    text += '\n';
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end + 1 - start);
        lines += (line[0] == '.' || line[0] == '\'' ? "\\&" : "") + line;
        start = end + 1;
    }
    return lines;
}
