// The steps the ways of putting the save line in place share: the line written whole, into a temporary file synced
// with the old save's permissions, renamed over the save with the rename made durable.
#include "replace_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "save_temporaries.h"

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Makes a rename in the folder of path durable.
void syncFolderOf(const std::string& path) {
    Descriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0) ::fsync(folder.fd);
}

}  // namespace

Attempt afterWriteError() { return errno == ENOSPC || errno == EDQUOT ? tryNextWay() : failed(); }

bool Save::writeLine(int fd) const { return steps.write ? steps.write(fd, line) : writeAll(fd, line); }

Attempt fill(const Save& save, int fd) {
    if (!save.writeLine(fd)) return afterWriteError();
    if (save.mode && ::fchmod(fd, *save.mode) != 0) return tryNextWay();
    if (::fsync(fd) != 0) return afterWriteError();
    return done();
}

Attempt renameOverSave(Descriptor& file, const std::string& temporary, const std::string& target) {
    Attempt attempt = file.close() == 0 ? done() : afterWriteError();  // a network file system reports late
    if (attempt.outcome == Outcome::Done && ::rename(temporary.c_str(), target.c_str()) != 0) attempt = tryNextWay();
    if (attempt.outcome != Outcome::Done) {
        ::unlink(temporary.c_str());
        return attempt;
    }
    syncFolderOf(target);
    return attempt;
}
