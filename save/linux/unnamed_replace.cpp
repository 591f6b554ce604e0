// Linux's own way of replacing the save: a temporary file without a name (O_TMPFILE), named through /proc only once
// it is complete and on the disk, so that a kill while writing leaves nothing behind.
#include <fcntl.h>
#include <unistd.h>

#include "save/posix/save_temporaries.h"
#include "save/posix/unnamed_replace.h"

namespace {

constexpr const char* kOpenFilesFolder = "/proc/self/fd/";

}  // namespace

// Linking the file needs /proc; linkat refuses a name that exists rather than replacing it.
Attempt replaceThroughUnnamedFile(const Save& save) {
    Descriptor file(::open(folderOf(save.target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, save.creationMode()));
    if (file.fd < 0) return tryNextWay();
    if (const Attempt filled = fill(save, file.fd); filled.outcome != Outcome::Done) return filled;
    const std::string& openFiles = save.steps.openFilesFolder.empty() ? kOpenFilesFolder : save.steps.openFilesFolder;
    const std::string self = openFiles + std::to_string(file.fd);
    const auto name = claimFreshName(save.target, [&](const std::string& fresh) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, fresh.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    if (!name) return tryNextWay();
    return renameOverSave(file, *name, save.target);
}
