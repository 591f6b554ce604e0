// The desktop save's reader: the first three values of a regular file, and whether the file was there at all.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>

#include "game/save_file.h"

// Reads like read(2); replaceable so that tests can make a disk fail part-way through the file.
using ReadStep = std::function<ssize_t(int fd, char* buffer, std::size_t size)>;

// Missing: nothing by that name, or a link to a file that is not there. Unreadable: something is there that could not
// be read to its end (no permission, a folder, FIFO or device, a read error). Read: a regular file read.
enum class SaveFileState { Missing, Unreadable, Read };

struct SaveFileReading {
    SaveFileState state;
    std::optional<SaveValues> values;  // only when Read and the text held three 16-bit values
};

// Reads the save at path without blocking; reading stops as soon as the three values are known, so a huge or
// endless file cannot stall the start. A read error is never taken for the end of the file: the values read before
// it could be the start of longer ones.
SaveFileReading examineSaveFile(const char* path, const ReadStep& read = {});

// The values alone: nothing for a missing or unreadable file.
std::optional<SaveValues> readSaveFile(const char* path);
