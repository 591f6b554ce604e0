// The desktop save's writer on POSIX: the old save or the complete new one at every instant, and never worse than
// the plain "open for writing, write, close": what that would have stored is stored, what it would have left is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save_write_steps.h"


// The file a save at path goes to: path itself, or the file it names when it is a symbolic link (through any chain
// of links), so that the link stays a link. That file need not be there yet, as the plain write would create it, but
// its folder must: nothing, with errno set, for a link that leads nowhere.
std::optional<std::string> saveTarget(const std::string& path);

// Stores the line as the save at path. In the order tried:
// - a temporary file beside the save (one without a name, linked under a fresh name once complete, where the system
//   has such files; else a new file of a fresh name) takes the line and the old file's permissions, is synced, and
//   is renamed over the save;
// - where the folder cannot take that second file (read-only, full, no way to name a file made without one), the
//   line is written over the start of the existing save itself, the rest cut off, and synced, as the plain write
//   would.
// A save that is write-protected (for root too: no write permission at all) or is not a regular file is left as it
// is, as the plain write would fail on it. Nothing of a failed attempt is left behind. Why it was not stored, or
// nothing when it was.
std::optional<std::string> writeSaveFile(const char* path, std::string_view line, const SaveWriteSteps& steps = {});

// Why a save at path is sure not to be stored, as far as can be told without writing it: what writeSaveFile would
// leave as it is, or, without an old save to write into, a folder that takes no new file. Nothing when it may well be
// stored (a full disk, say, only shows when written).
std::optional<std::string> whyNotStorable(const char* path);
