// One game per folder: an advisory lock on the save's folder, held for the life of the program.
#pragma once

// Two copies playing from the same save would each store their own coins at the end, and the last to close would
// throw the other's away. The lock goes with the process, so a crash or a kill frees it and a stale lock never
// blocks a start; where the file system has no locks, the game plays unlocked.
class FolderLock {
public:
    explicit FolderLock(const char* folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another running copy holds this folder.
    bool takenByAnother() const { return takenByAnother_; }

private:
    int fd_ = -1;
    bool takenByAnother_ = false;
};
