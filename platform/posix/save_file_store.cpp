// The save file's safe reader and its all-or-nothing writer.
#include "save_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace {

class FileChars {
public:
    explicit FileChars(int fd) : fd_(fd) {}
    int operator()() {
        if (at_ == size_) {
            ssize_t got;
            do got = ::read(fd_, buffer_, sizeof buffer_);
            while (got < 0 && errno == EINTR);
            if (got <= 0) return -1;
            size_ = static_cast<std::size_t>(got);
            at_ = 0;
        }
        return static_cast<unsigned char>(buffer_[at_++]);
    }

private:
    int fd_;
    char buffer_[256];
    std::size_t at_ = 0, size_ = 0;
};

class Descriptor {
public:
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Makes a rename in the directory of path durable.
void syncDirectoryOf(const std::string& path) {
    Descriptor dir(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

std::optional<SaveValues> readSaveFile(const char* path) {
    // Non-blocking, so that a FIFO in the file's place cannot hang the start; it is refused below anyway.
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return readSaveValues(FileChars(file.fd));
}

void discardUnfinishedSave(const char* path) { ::unlink((std::string(path) + ".tmp").c_str()); }

bool writeSaveFile(const char* path, std::string_view line, const WriteStep& write) {
    const std::string temporary = std::string(path) + ".tmp";

    // Where the file system allows it, the bytes go to an unnamed file that is given the temporary name only once
    // complete and on the disk, so a kill while writing leaves nothing behind; elsewhere to the named file.
    Descriptor file(::open(directoryOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    const bool unnamed = file.fd >= 0;
    if (!unnamed) file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file.fd < 0) return false;

    bool written = (write ? write(file.fd, line) : writeAll(file.fd, line)) && ::fsync(file.fd) == 0;
    if (written && unnamed) {
        discardUnfinishedSave(path);  // a leftover of a save killed before its rename
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
        written = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    written = ::close(std::exchange(file.fd, -1)) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        if (written || !unnamed) ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

std::optional<SaveValues> SaveFileStore::load() {
    discardUnfinishedSave(path_.c_str());
    return readSaveFile(path_.c_str());
}
