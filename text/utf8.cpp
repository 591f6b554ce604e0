// A strict UTF-8 decoder: overlong forms, surrogates and values past U+10FFFF are replaced, not decoded.
#include "utf8.h"

#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many continuation bytes follow a lead byte, and the smallest code point such a sequence may encode.
struct Lead {
    std::size_t continuations;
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

Utf8Character firstCharacter(std::string_view text) {
    const auto lead = leadOf(static_cast<unsigned char>(text[0]));
    if (!lead) return {kReplacement, 1, false};
    char32_t point = lead->bits;
    std::size_t length = 1;
    for (; length <= lead->continuations && length < text.size(); ++length) {
        const auto byte = static_cast<unsigned char>(text[length]);
        if ((byte & 0xC0) != 0x80) break;
        point = (point << 6) | (byte & 0x3Fu);
    }
    const bool whole = length == lead->continuations + 1;
    const bool valid = whole && point >= lead->minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    return {valid ? point : kReplacement, length, valid};
}

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    while (!text.empty()) {
        const Utf8Character character = firstCharacter(text);
        points.push_back(character.point);
        text.remove_prefix(character.length);
    }
    return points;
}

std::string encodeUtf8(std::u32string_view points) {
    static constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : points) {
        const int continuations = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLeads[continuations] | (point >> (6 * continuations)));
        for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
    }
    return text;
}
