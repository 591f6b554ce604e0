// The save file's format, its lenient reader and its all-or-nothing writer.
#include "save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

std::int16_t SAVECHECK(std::int16_t score, std::int16_t record) {
    // Remainders keep the sign of their input; the largest magnitude is 96 * 131 + 88 * 173 + 1234 = 29034,
    // so no step leaves the 16-bit range.
    return static_cast<std::int16_t>((record % 97) * 131 + (score % 89) * 173 + 1234);
}

namespace {

void appendNumber(std::string& line, int value) {
    line += value < 0 ? '-' : ' ';
    line += std::to_string(std::abs(value));
    line += ' ';
}

bool isSeparator(int c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Reads three values from a stream of characters; next() gives the next one, or -1 at the end.
template <typename NextChar>
std::optional<std::array<std::int16_t, 3>> readThreeValues(NextChar next) {
    std::array<std::int16_t, 3> values{};
    int c = next();
    for (std::int16_t& value : values) {
        while (isSeparator(c)) c = next();
        const bool negative = c == '-';
        if (negative) c = next();
        if (c < '0' || c > '9') return std::nullopt;
        int magnitude = 0;
        for (; c >= '0' && c <= '9'; c = next()) {
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > 32768) return std::nullopt;  // stops a file of endless digits at once
        }
        if (c != -1 && !isSeparator(c)) return std::nullopt;
        const int signedValue = negative ? -magnitude : magnitude;
        if (signedValue > 32767) return std::nullopt;
        value = static_cast<std::int16_t>(signedValue);
        if (&value != &values.back()) c = next();
    }
    return values;
}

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

std::string formatSaveLine(std::int16_t score, std::int16_t record) {
    std::string line;
    appendNumber(line, score);
    appendNumber(line, record);
    appendNumber(line, SAVECHECK(score, record));
    return line + "\r\n";
}

std::optional<std::array<std::int16_t, 3>> parseSaveValues(std::string_view text) {
    std::size_t at = 0;
    return readThreeValues([&] { return at < text.size() ? static_cast<unsigned char>(text[at++]) : -1; });
}

std::optional<std::array<std::int16_t, 3>> readSaveValues(const char* path) {
    // Non-blocking, so that a FIFO in the file's place cannot hang the start; it is refused below anyway.
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return readThreeValues(FileChars(file.fd));
}

void discardUnfinishedSave(const char* path) { ::unlink((std::string(path) + ".tmp").c_str()); }

bool writeSaveFile(const char* path, std::int16_t score, std::int16_t record, const WriteStep& write) {
    const std::string temporary = std::string(path) + ".tmp";
    const std::string line = formatSaveLine(score, record);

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
