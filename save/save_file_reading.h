// Reading the desktop's save through the platform's file operations: what is there, and its values.
#pragma once

#include <optional>
#include <string>

#include "game/save_store.h"
#include "save_file_access.h"

// What reading the save found: Missing (nothing there, or a link to a file that is not there yet), Unreadable
// (something is there that could not be read to its end: no permission, a folder, FIFO or device, a read error), or
// Read (a file read; its values when the text held three 16-bit values).
enum class SaveFileState { Missing, Unreadable, Read };
struct SaveFileReading {
    SaveFileState state;
    std::optional<SaveValues> values;
    std::string why;       // when Unreadable: why, in the system's words
    bool mayPass = false;  // when Unreadable: it is a file, which another program may let go of
};

// Opens the save and reads its characters until three values are known, or a value runs past 32768: a huge or
// endless file cannot stall it. A read error is never taken for the end of the file: the values read before it could
// be the start of longer ones.
SaveFileReading readSaveFile(SaveFileAccess& file);
