// The save line: its check value, the exact form the game writes, and the lenient rules it is read by.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numbers.h"

// The save's name: a file in the current directory on the desktop.
inline constexpr const char* kSaveFileName = "Plimzo.dat";

// SCORE, RECORD and the check value, as read.
using SaveValues = std::array<i16, 3>;

// The check value that guards SCORE and RECORD against casual editing.
i16 SAVECHECK(i16 score, i16 record);

// The exact line the game writes: each number as a sign character, its digits and one space; then CR LF.
std::string formatSaveLine(i16 score, i16 record);

// The coins a save's values give back, SCORE and RECORD: a file edited without a matching check value costs both the
// coins and the record.
std::pair<i16, i16> restoredCoins(const SaveValues& values);

// Reads three values from a stream of characters; next() gives the next one as 0-255, or -1 at the end.
// Values are separated by runs of spaces, tabs, commas, CR and LF; whatever follows the third value is never asked
// for, and a value running past 32768 stops the reading at once, so an endless stream cannot stall it.
template <typename NextChar>
std::optional<SaveValues> readSaveValues(NextChar next);

// The same rules over a whole text.
std::optional<SaveValues> parseSaveValues(std::string_view text);

namespace save_detail {
constexpr bool isSeparator(int c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
}  // namespace save_detail

template <typename NextChar>
std::optional<SaveValues> readSaveValues(NextChar next) {
    using save_detail::isSeparator;
    SaveValues values{};
    int c = next();
    for (i16& value : values) {
        while (isSeparator(c)) c = next();
        const bool negative = c == '-';
        if (negative) c = next();
        if (c < '0' || c > '9') return std::nullopt;
        int magnitude = 0;
        for (; c >= '0' && c <= '9'; c = next()) {
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > 32768) return std::nullopt;
        }
        if (c != -1 && !isSeparator(c)) return std::nullopt;
        const int signedValue = negative ? -magnitude : magnitude;
        if (signedValue > 32767) return std::nullopt;
        value = static_cast<i16>(signedValue);
        if (&value != &values.back()) c = next();
    }
    return values;
}
