// The save file "Plimzo.dat": its check value, its one-line format, and reading and writing it safely.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kSaveFileName = "Plimzo.dat";

// The check value that guards SCORE and RECORD against casual editing.
std::int16_t SAVECHECK(std::int16_t score, std::int16_t record);

// The exact line the game writes: each number as a sign character, its digits and one space; then CR LF.
std::string formatSaveLine(std::int16_t score, std::int16_t record);

// The first three values of a save file's text, or nothing when the text does not hold three 16-bit numbers.
// Values are separated by runs of spaces, tabs, commas, CR and LF; whatever follows the third value is ignored.
std::optional<std::array<std::int16_t, 3>> parseSaveValues(std::string_view text);

// Reads the first three values of the named file. Anything but a readable regular file gives nothing;
// reading stops as soon as the three values are known, so a huge or endless file cannot stall the start.
std::optional<std::array<std::int16_t, 3>> readSaveValues(const char* path);

// Removes the temporary file that a save killed between naming it and putting it in place leaves behind.
// It holds nothing the save file lacks that matters: the save it would have replaced is still complete.
void discardUnfinishedSave(const char* path);

// Writes the save line so that the named file is always either the old save or the complete new one:
// the bytes go to a temporary file beside it, are flushed to the disk, and only then replace the old file.
// On failure the temporary file is removed and false returned. The write step is replaceable for tests.
using WriteStep = std::function<bool(int fd, std::string_view bytes)>;
bool writeSaveFile(const char* path, std::int16_t score, std::int16_t record, const WriteStep& write = {});
