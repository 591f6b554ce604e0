// The launcher's save folder: finding it, creating it, bringing an older save from the home folder into it once.
#include "launcher_home.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "game/save_file.h"
#include "language/translation.h"
#include "save/save_file_reading.h"
#include "save/save_file_store.h"
#include "text/quoted.h"

namespace fs = std::filesystem;

namespace {

// Left in the folder once the home folder's save has been brought in, or found to be none: deleting the launcher's
// save later must not bring the old coins back.
constexpr const char* kOldSaveTaken = "old-save-taken";

bool absolute(const char* path) { return path && path[0] == '/'; }

std::optional<std::string> tooLong(const fs::path& folder) {
    const std::string name = (folder / kSaveFileName).string();
    bool partTooLong = false;
    for (const fs::path& part : folder) partTooLong = partTooLong || part.string().size() > NAME_MAX;
    if (name.size() < PATH_MAX && !partTooLong) return std::nullopt;
    return filledIn(translated("the folder for the save, {1}, has too long a name"), {quotedForSentence(folder.string())});
}

// Makes the folders from makeFrom down to folder, each only where it is missing.
std::optional<std::string> makeFolders(const LauncherHome& where) {
    fs::path made = where.makeFrom;
    for (const fs::path& part : where.folder.lexically_relative(where.makeFrom)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return filledIn(translated("cannot create {1}: {2}"), {quotedForSentence(made.string()), std::strerror(errno)});
    }
    return std::nullopt;
}

// Copies the coins of home/Plimzo.dat into the current folder's save, as the game would have loaded them, when the
// folder has no save yet: bounded by the game's reader, all or nothing by its writer. Why it could not, or nothing
// (copied, or nothing to copy: no old save, or one that holds no save).
std::optional<std::string> copyOldSave(const fs::path& home) {
    struct stat ours {};
    if (::lstat(kSaveFileName, &ours) == 0) return std::nullopt;
    const std::string old = (home / kSaveFileName).string();
    const SaveFileReading reading = readSaveFile(*saveFileAccess(old));
    const std::string oldShown = quotedForSentence(old);
    if (reading.state == SaveFileState::Unreadable)
        return filledIn(translated("the older save {1} could not be read, so this game starts afresh; the next start "
                                   "tries again"),
                        {oldShown});
    if (!reading.values) return std::nullopt;
    const auto [score, record] = restoredCoins(*reading.values);
    const auto save = saveFileAccess(kSaveFileName);
    if (const auto failure = save->replace(formatSaveLine(score, record)))
        return filledIn(translated("{1}; the older save {2} stays where it is, and the next start tries again"),
                        {cannotStore(save->shownName(), *failure), oldShown});
    return std::nullopt;
}

// Brings the old save's coins into the current folder, unless that was settled before; why it could not, or nothing.
std::optional<std::string> takeOldSave(const fs::path& home) {
    if (::access(kOldSaveTaken, F_OK) == 0) return std::nullopt;
    if (auto failure = copyOldSave(home)) return failure;
    if (const int fd = ::open(kOldSaveTaken, O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    return std::nullopt;
}

}  // namespace

std::variant<LauncherHome, std::string> launcherHome(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) {
        const fs::path data = fs::path(xdgDataHome).lexically_normal();
        const fs::path folder = (data.has_filename() ? data : data.parent_path()) / "plimzo";
        return LauncherHome{folder, folder.parent_path().parent_path()};
    }
    if (absolute(home)) return LauncherHome{fs::path(home) / ".local" / "share" / "plimzo", fs::path(home)};
    if (!home) return std::string(translated("HOME is not set, so there is no folder to keep the save in"));
    if (!*home) return std::string(translated("HOME is empty, so there is no folder to keep the save in"));
    return filledIn(translated("HOME is not an absolute path ({1}), so there is no folder to keep the save in"),
                    {quotedForSentence(home)});
}

LauncherEntry enterLauncherHome(const LauncherHome& where, const fs::path& home) {
    if (auto failure = tooLong(where.folder)) return {failure, std::nullopt};
    if (auto failure = makeFolders(where)) return {failure, std::nullopt};
    std::error_code error;
    fs::current_path(where.folder, error);
    if (error) {
        return {filledIn(translated("cannot enter {1}: {2}"), {quotedForSentence(where.folder.string()), error.message()}),
                std::nullopt};
    }
    return {std::nullopt, takeOldSave(home)};
}
