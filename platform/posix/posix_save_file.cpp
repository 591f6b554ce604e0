// The save file through POSIX, for every system that keeps its save in a file the POSIX way.
#include "posix_save_file.h"

#include "save_temporaries.h"

void PosixSaveFile::clearUnfinishedReplaces() {
    if (const auto target = saveTarget(path_)) discardUnfinishedSaves(*target);
}

std::unique_ptr<SaveFileAccess> saveFileAccess(const std::string& path) { return std::make_unique<PosixSaveFile>(path); }
