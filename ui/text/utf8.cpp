// A strict UTF-8 decoder: overlong forms, surrogates and values past U+10FFFF are replaced, not decoded.
#include "utf8.h"

#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many continuation bytes follow a lead byte, and the smallest code point such a sequence may encode.
struct Lead {
    int continuations;
    char32_t minimum;
    char32_t bits;
};

std::optional<Lead> leadOf(unsigned char byte) {
    if (byte < 0x80) return Lead{0, 0, byte};
    if ((byte & 0xE0) == 0xC0) return Lead{1, 0x80, byte & 0x1Fu};
    if ((byte & 0xF0) == 0xE0) return Lead{2, 0x800, byte & 0x0Fu};
    if ((byte & 0xF8) == 0xF0) return Lead{3, 0x10000, byte & 0x07u};
    return std::nullopt;
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = leadOf(static_cast<unsigned char>(text[i++]));
        if (!lead) {
            points.push_back(kReplacement);
            continue;
        }
        char32_t point = lead->bits;
        int taken = 0;
        for (; taken < lead->continuations && i < text.size(); ++taken, ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if ((byte & 0xC0) != 0x80) break;
            point = (point << 6) | (byte & 0x3Fu);
        }
        const bool whole = taken == lead->continuations;
        const bool valid = point >= lead->minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        points.push_back(whole && valid ? point : kReplacement);
    }
    return points;
}
