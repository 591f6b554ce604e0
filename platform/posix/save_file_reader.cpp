// The save's reader: a regular file opened without blocking, read in small pieces until three values are known.
#include "save_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "file_descriptor.h"

namespace {

// The file's bytes one at a time, -1 from its end on; a read error ends them too, and is remembered.
class FileChars {
public:
    FileChars(int fd, const ReadStep& read) : fd_(fd), read_(read) {}

    int operator()() {
        if (at_ == size_) {
            if (ended_) return -1;
            ssize_t got;
            do got = read_ ? read_(fd_, buffer_, sizeof buffer_) : ::read(fd_, buffer_, sizeof buffer_);
            while (got < 0 && errno == EINTR);
            failed_ = got < 0;
            ended_ = got <= 0;
            if (ended_) return -1;
            size_ = static_cast<std::size_t>(got);
            at_ = 0;
        }
        return static_cast<unsigned char>(buffer_[at_++]);
    }

    bool failed() const { return failed_; }

private:
    int fd_;
    const ReadStep& read_;
    char buffer_[256];
    std::size_t at_ = 0, size_ = 0;
    bool ended_ = false, failed_ = false;
};

}  // namespace

SaveFileReading examineSaveFile(const char* path, const ReadStep& read) {
    // Non-blocking, so that a FIFO in the file's place cannot hang the start; it is refused below anyway.
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Nothing there, or a link to a file not there yet (a synced folder that will hold it), is a missing save.
    if (file.fd < 0) return {errno == ENOENT ? SaveFileState::Missing : SaveFileState::Unreadable, std::nullopt};
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {SaveFileState::Unreadable, std::nullopt};

    FileChars chars(file.fd, read);
    const auto values = readSaveValues([&chars] { return chars(); });
    if (chars.failed()) return {SaveFileState::Unreadable, std::nullopt};
    return {SaveFileState::Read, values};
}

std::optional<SaveValues> readSaveFile(const char* path) { return examineSaveFile(path).values; }
