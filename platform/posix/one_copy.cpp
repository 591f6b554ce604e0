// One copy per save on POSIX: the folder of the file the save resolves to is held twice, by an advisory lock (flock)
// on the folder itself, which other machines sharing it over NFS see too, and by an abstract socket named for the
// folder, which needs no permission on it at all (a folder the player may write to but not read cannot be opened).
// Both go with the process, so a crash or a kill never leaves them stale; nothing is created in the folder.
#include "platform/one_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "save_file_writer.h"
#include "save_temporaries.h"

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

// A socket bound to a name in the abstract namespace made of the folder's device and inode, or -1; taken tells
// whether another copy has bound it.
int bindFolderName(const std::string& folder, bool& taken) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const std::string name = "plimzo-save-folder-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);  // sun_path[0] stays 0: the abstract namespace
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        taken = errno == EADDRINUSE;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

OneCopy::OneCopy(const char* save) {
    const auto target = saveTarget(save);
    const std::string folder = folderOf(target.value_or(save));
    bool lockTaken = false, nameTaken = false;
    holds_ = {lockFolder(folder, lockTaken), bindFolderName(folder, nameTaken)};
    takenByAnother_ = lockTaken || nameTaken;
}

OneCopy::~OneCopy() {
    for (const std::intptr_t hold : holds_)
        if (hold >= 0) ::close(static_cast<int>(hold));
}
