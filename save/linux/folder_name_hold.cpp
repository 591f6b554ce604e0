// Linux's second hold on the save's folder: a socket bound to a name in the abstract namespace made of the folder's
// device and inode, which needs no permission on the folder and goes with the process.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "save/posix/folder_name_hold.h"

int holdFolderName(const std::string& folder, bool& taken) {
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
