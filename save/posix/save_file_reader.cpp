// The save's reader: a regular file opened without blocking, read in small pieces.
#include "save_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "file_descriptor.h"
#include "language/translation.h"

namespace {

std::string notAFile() { return std::string(translated("it is not a regular file")); }

class PosixReader final : public SaveFileReader {
public:
    PosixReader(int fd, ReadStep read) : file_(fd), read_(std::move(read)) {}

    std::optional<std::size_t> read(std::span<char> buffer) override {
        ssize_t got;
        do got = read_ ? read_(file_.fd, buffer.data(), buffer.size()) : ::read(file_.fd, buffer.data(), buffer.size());
        while (got < 0 && errno == EINTR);
        if (got >= 0) return static_cast<std::size_t>(got);
        failure_ = std::strerror(errno);
        return std::nullopt;
    }

    const std::string& failure() const override { return failure_; }

private:
    Descriptor file_;
    ReadStep read_;
    std::string failure_;
};

}  // namespace

SaveFileOpening openSaveFile(const char* path, ReadStep read) {
    using Found = SaveFileOpening::Found;
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0) {
        // Nothing there, or a link to a file not there yet (a synced folder that will hold it), is a missing save.
        if (errno == ENOENT) return {Found::Missing, "", nullptr};
        const int error = errno;
        // A folder the player may not read is no save either; a file that would not open may open in a moment.
        if (::stat(path, &info) == 0 && !S_ISREG(info.st_mode)) return {Found::NotAFile, notAFile(), nullptr};
        return {Found::Refused, std::strerror(error), nullptr};
    }
    if (::fstat(file.fd, &info) != 0) return {Found::Refused, std::strerror(errno), nullptr};
    if (!S_ISREG(info.st_mode)) return {Found::NotAFile, notAFile(), nullptr};
    const int fd = std::exchange(file.fd, -1);
    return {Found::Opened, "", std::make_unique<PosixReader>(fd, std::move(read))};
}
