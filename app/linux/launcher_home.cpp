// The launcher's save folder: finding it, creating it, bringing an older save from the home folder into it once.
#include "launcher_home.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "Plimzo.dat";

bool absolute(const char* path) { return path && path[0] == '/'; }

std::optional<std::string> makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create " + made.string() + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

// Copied under another name and then linked into place: a start killed half-way never leaves half a save, and a
// save that appeared meanwhile is never replaced.
void copyOldSave(const fs::path& folder, const fs::path& home, std::FILE* warnings) {
    std::error_code error;
    const fs::path save = folder / kSave;
    const fs::path old = home / kSave;
    if (!home.is_absolute() || fs::symlink_status(save, error).type() != fs::file_type::not_found || !fs::is_regular_file(old, error))
        return;
    const fs::path part = folder / (std::string(kSave) + ".from-home");
    if (fs::copy_file(old, part, fs::copy_options::overwrite_existing, error)) {
        fs::create_hard_link(part, save, error);
        if (error == std::errc::file_exists) error.clear();
    }
    std::error_code ignored;  // a copy left behind is overwritten by the next try
    fs::remove(part, ignored);
    if (error)
        std::fprintf(warnings, "plimzo: cannot copy %s into %s: %s; starting afresh there\n", old.c_str(),
                     folder.c_str(), error.message().c_str());
}

}  // namespace

std::optional<fs::path> launcherHome(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) return fs::path(xdgDataHome) / "plimzo";
    if (absolute(home)) return fs::path(home) / ".local" / "share" / "plimzo";
    return std::nullopt;
}

std::optional<std::string> enterLauncherHome(const fs::path& folder, const fs::path& home, std::FILE* warnings) {
    if (auto failure = makeFolders(folder)) return failure;
    copyOldSave(folder, home, warnings);
    std::error_code error;
    fs::current_path(folder, error);
    if (error) return "cannot enter " + folder.string() + ": " + error.message();
    return std::nullopt;
}
