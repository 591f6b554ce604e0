// The save's temporary files on a POSIX system: where they go, and clearing what kills left.
#pragma once

#include <string>

#include "save/temporary_names.h"

// The folder a file lies in: its temporary files go there, so that the rename stays within one file system.
std::string folderOf(const std::string& path);

// Removes the temporary files that saves killed before putting them in place left beside target. The old save
// is whole, so they hold nothing to keep. Only regular files of the pattern go, never followed: a folder, FIFO or
// link with such a name is not ours.
void discardUnfinishedSaves(const std::string& target);
