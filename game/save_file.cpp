// The save line's check value, its writer and its reader over a whole text.
#include "save_file.h"

#include <cstdlib>

i16 SAVECHECK(i16 score, i16 record) {
    // Remainders keep the sign of their input; the largest magnitude is 96 * 131 + 88 * 173 + 1234 = 29034,
    // so no step leaves the 16-bit range.
    return static_cast<i16>((record % 97) * 131 + (score % 89) * 173 + 1234);
}

namespace {

void appendNumber(std::string& line, int value) {
    line += value < 0 ? '-' : ' ';
    line += std::to_string(std::abs(value));
    line += ' ';
}

}  // namespace

std::string formatSaveLine(i16 score, i16 record) {
    std::string line;
    appendNumber(line, score);
    appendNumber(line, record);
    appendNumber(line, SAVECHECK(score, record));
    return line + "\r\n";
}

std::pair<i16, i16> restoredCoins(const SaveValues& values) {
    const auto [score, record, check] = values;
    if (check != SAVECHECK(score, record)) return {1, 0};
    return {score, record};
}

std::optional<SaveValues> parseSaveValues(std::string_view text) {
    std::size_t at = 0;
    return readSaveValues([&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : -1; });
}
