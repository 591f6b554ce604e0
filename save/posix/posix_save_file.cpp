// The save file through POSIX, for every system that keeps its save in a file the POSIX way.
#include "posix_save_file.h"

#include <filesystem>

#include "save_temporaries.h"

// The path as given where the current directory cannot be named (it was removed, say).
std::string PosixSaveFile::shownName() const {
    std::error_code failed;
    const std::filesystem::path whole = std::filesystem::absolute(path_, failed);
    return failed ? path_ : whole.lexically_normal().string();
}

void PosixSaveFile::clearUnfinishedReplaces() {
    if (const auto target = saveTarget(path_)) discardUnfinishedSaves(*target);
}

std::unique_ptr<SaveFileAccess> saveFileAccess(const std::string& path) {
    return std::make_unique<PosixSaveFile>(path);
}
