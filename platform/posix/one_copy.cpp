// One copy per folder on POSIX: an advisory lock (flock) on the save's folder itself, so that no file is created for
// it; where the file system has no locks, the game plays unlocked.
#include "platform/one_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

OneCopy::OneCopy(const char* save) {
    const std::filesystem::path folder = std::filesystem::path(save).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    hold_ = fd;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    takenByAnother_ = result != 0 && errno == EWOULDBLOCK;
}

OneCopy::~OneCopy() {
    if (hold_ >= 0) ::close(static_cast<int>(hold_));
}
