// The save's temporary files: where they go, their one naming pattern, fresh names, and clearing what kills left.
#pragma once

#include <string>
#include <string_view>

// A temporary file is named after the save it replaces followed by this, each X a random letter or digit
// ("Plimzo.dat.tmp-3kQz9A"): a fixed name could be taken beforehand by a folder, a FIFO or a hard link.
inline constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

// The folder a file lies in: its temporary files go there, so that the rename stays within one file system.
std::string folderOf(const std::string& path);

// A fresh name for a temporary file beside target.
std::string freshTemporaryName(const std::string& target);

// Whether a name in target's folder is one of target's temporary files.
bool isTemporaryNameOf(std::string_view name, const std::string& target);

// Removes the temporary files that saves killed before putting them in place left beside target. The old save
// is whole, so they hold nothing to keep. Only regular files of the pattern go, never followed: a folder, FIFO or
// link with such a name is not ours.
void discardUnfinishedSaves(const std::string& target);
