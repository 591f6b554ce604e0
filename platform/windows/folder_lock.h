// One game per folder on Windows: a named mutex for the save's folder, held for the life of the program.
#pragma once

#include <windows.h>

#include <filesystem>

// Two copies playing from the same save would each store their own coins at the end, and the last to close would
// throw the other's away. The mutex is named after the folder's full path, letter case folded as the file system
// folds it; Windows frees it with the process, so a crash or taskkill /F never leaves it stale. Where no mutex
// can be made the game plays unlocked.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another running copy holds this folder.
    bool takenByAnother() const { return takenByAnother_; }

private:
    HANDLE mutex_ = nullptr;
    bool takenByAnother_ = false;
};
