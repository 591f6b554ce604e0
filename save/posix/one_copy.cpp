// One copy per save on POSIX: the folder of the file the save resolves to is held by an advisory lock (flock, not in
// POSIX's text but in every BSD, macOS and Linux) on the folder itself, which other machines sharing it over NFS see
// too, and by the system's second hold where it has one (save/posix/folder_name_hold.h). Both go with the
// process, so a crash or a kill never leaves them stale; nothing is created in the folder.
#include "save/one_copy.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <string>

#include "file_descriptor.h"
#include "folder_name_hold.h"
#include "save_file_writer.h"
#include "save_temporaries.h"

struct OneCopy::Hold {
    Descriptor lock, name;
};

namespace {

// The folder locked, or -1 when it cannot be opened or has no locks; taken tells whether another copy has it.
int lockFolder(const std::string& folder, bool& taken) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    taken = result != 0 && errno == EWOULDBLOCK;
    return fd;
}

}  // namespace

OneCopy::OneCopy(const char* save) : hold_(std::make_unique<Hold>()) {
    const auto target = saveTarget(save);
    const std::string folder = folderOf(target.value_or(save));
    bool lockTaken = false, nameTaken = false;
    hold_->lock.fd = lockFolder(folder, lockTaken);
    hold_->name.fd = holdFolderName(folder, nameTaken);
    takenByAnother_ = lockTaken || nameTaken;
}

OneCopy::~OneCopy() = default;
