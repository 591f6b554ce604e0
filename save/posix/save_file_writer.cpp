// The save's writer: a synced temporary file renamed over the save, and the plain write's way where that cannot be.
#include "save_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "language/translation.h"
#include "replace_steps.h"
#include "save_temporaries.h"
#include "unnamed_replace.h"

namespace {

// Why the save is write-protected, or nothing when this process may write it. A file without any write permission
// counts even for root, whom the permission check lets write anything.
std::optional<std::string> writeProtection(const std::string& target, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return std::string(translated("it is write-protected"));
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return filledIn(translated("it is write-protected ({1})"), {std::strerror(errno)});
    return std::nullopt;
}

// Where files cannot be unnamed (NFS, FAT, many FUSE file systems, systems without them) or linked: a new file of a
// fresh name, which no folder, FIFO or link put there beforehand can redirect.
Attempt replaceThroughNamedFile(const Save& save) {
    Descriptor file;
    const auto name = claimFreshName(save.target, [&](const std::string& fresh) {
        file.fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         save.creationMode());
        return file.fd >= 0;
    });
    if (!name) return tryNextWay();
    if (const Attempt filled = fill(save, file.fd); filled.outcome != Outcome::Done) {
        ::unlink(name->c_str());
        return filled;
    }
    return renameOverSave(file, *name, save.target);
}

// The plain write's way, for a folder that cannot take a second file beside an existing save. The line goes over
// the start of the save before the rest is cut off: a crash in between leaves the new line followed by old bytes,
// which the reader never looks at once it has three values.
Attempt writeInPlace(const Save& save) {
    Descriptor file(::open(save.target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0 || !save.writeLine(file.fd) ||
        ::ftruncate(file.fd, static_cast<off_t>(save.line.size())) != 0 || ::fsync(file.fd) != 0 || file.close() != 0)
        return failed();
    return done();
}

}  // namespace

std::optional<std::string> saveTarget(const std::string& path) {
    // As many links as the system itself follows before it gives up with ELOOP.
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            if (links == 0) return path;
            // The file the last link names, which need not be there yet: its folder must be.
            char* folder = ::realpath(folderOf(at).c_str(), nullptr);
            if (!folder) return std::nullopt;
            std::string target = std::string(folder) + "/" + at.substr(at.find_last_of('/') + 1);
            std::free(folder);
            return target;
        }
        std::string named(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(at.c_str(), named.data(), named.size());
        if (length < 0 || static_cast<std::size_t>(length) >= named.size()) return std::nullopt;
        named.resize(static_cast<std::size_t>(length));
        at = named.front() == '/' ? named : folderOf(at) + "/" + named;
    }
    errno = ELOOP;
    return std::nullopt;
}

namespace {

// Where a save at path goes, and what is there now.
struct SaveCheck {
    std::optional<std::string> refusal;  // why the plain write would fail too: the save is left as it is
    std::string target;
    std::optional<struct stat> old;  // the old save, when there is one
};

SaveCheck checkSave(const char* path) {
    const auto target = saveTarget(path);
    if (!target) return {filledIn(translated("it is a link that leads nowhere: {1}"), {std::strerror(errno)}), {}, {}};
    struct stat old {};
    if (::lstat(target->c_str(), &old) != 0) return {std::nullopt, *target, std::nullopt};
    if (!S_ISREG(old.st_mode)) return {std::string(translated("it is not a regular file")), *target, old};
    return {writeProtection(*target, old), *target, old};
}

}  // namespace

std::optional<std::string> whyNotStorable(const char* path) {
    const SaveCheck check = checkSave(path);
    if (check.refusal || check.old) return check.refusal;
    // Without an old save to write into, the line needs a new file in the folder.
    if (::faccessat(AT_FDCWD, folderOf(check.target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return filledIn(translated("its folder takes no new file ({1})"), {std::strerror(errno)});
    return std::nullopt;
}

std::optional<std::string> writeSaveFile(const char* path, std::string_view line, const SaveWriteSteps& steps) {
    const SaveCheck check = checkSave(path);
    if (check.refusal) return check.refusal;

    const auto mode = check.old ? std::optional<mode_t>(check.old->st_mode & 07777) : std::nullopt;
    const Save save{check.target, line, mode, steps};
    Attempt attempt = replaceThroughUnnamedFile(save);
    if (attempt.outcome == Outcome::TryNextWay) attempt = replaceThroughNamedFile(save);
    // Without an old save there is nothing to write into: such a folder cannot take the save at all.
    if (attempt.outcome == Outcome::TryNextWay && check.old) attempt = writeInPlace(save);
    if (attempt.outcome != Outcome::Done) return std::strerror(attempt.error);
    return std::nullopt;
}
