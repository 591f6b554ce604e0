// The save file through Win32: start-up's clearing and opening, and shut-down's all-or-nothing replace.
#include "windows_save_file.h"

#include "handle.h"
#include "language/translation.h"
#include "save/temporary_names.h"
#include "system_message.h"

namespace {

namespace fs = std::filesystem;

std::string aFolder() { return std::string(translated("a folder has its name")); }

// Why the folder took no new file beside the save.
std::string noFileBeside(DWORD error) {
    return filledIn(translated("no file can be made beside it ({1})"), {systemMessage(error)});
}

class WindowsReader final : public SaveFileReader {
public:
    explicit WindowsReader(HANDLE file) : file_(file) {}

    std::optional<std::size_t> read(std::span<char> buffer) override {
        DWORD got = 0;
        if (ReadFile(file_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return got;
        failure_ = systemMessage(GetLastError());
        return std::nullopt;
    }

    const std::string& failure() const override { return failure_; }

private:
    Handle file_;
    std::string failure_;
};

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr)) return false;
        bytes.remove_prefix(wrote);
    }
    return true;
}

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace

// The path as given where the current folder cannot be named.
std::string WindowsSaveFile::shownName() const {
    std::error_code failed;
    const fs::path whole = fs::absolute(path_, failed);
    return utf8(failed ? path_ : whole.lexically_normal());
}

// A folder or a link (reparse point) of the temporaries' name is not ours.
void WindowsSaveFile::clearUnfinishedReplaces() {
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    const std::string name = utf8(path_.filename());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder / (path_.filename().wstring() + L".tmp-*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const fs::path candidate(found.cFileName);
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            isTemporaryNameOf(utf8(candidate), name))
            DeleteFileW((folder / candidate).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

SaveFileOpening WindowsSaveFile::open() {
    using Found = SaveFileOpening::Found;
    Handle file(CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {Found::Missing, "", nullptr};
        // A folder is no save; a file that would not open (another program holds it without sharing) may open in a
        // moment.
        const DWORD attributes = GetFileAttributesW(path_.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return {Found::NotAFile, aFolder(), nullptr};
        return {Found::Refused, systemMessage(error), nullptr};
    }
    // A device (CON, NUL, a pipe) under the save's name is no save.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return {Found::NotAFile, std::string(translated("it is a device, not a file")), nullptr};
    return {Found::Opened, "", std::make_unique<WindowsReader>(file.release())};
}

// What the save's attributes forbid: the player's read-only flag, or a folder that took its name since the start.
std::optional<std::string> WindowsSaveFile::protection() const {
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_READONLY) return std::string(translated("it is read-only"));
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return aFolder();
    return std::nullopt;
}

fs::path WindowsSaveFile::freshTemporary() const {
    return path_.parent_path() / fs::u8path(freshTemporaryName(utf8(path_.filename())));
}

// Windows cannot say without trying whether a folder takes a new file (its permissions, a read-only medium, a share
// that allows reading only): a temporary of the replace's own kind is made, and goes again as it is closed, even if
// the game is killed meanwhile.
std::optional<std::string> WindowsSaveFile::whyNotReplaceable() {
    if (auto refusal = protection()) return refusal;
    const Handle trial(CreateFileW(freshTemporary().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!trial.valid()) return noFileBeside(GetLastError());
    return std::nullopt;
}

std::optional<std::string> WindowsSaveFile::replace(std::string_view line) {
    if (auto refusal = protection()) return refusal;
    const fs::path temporary = freshTemporary();
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return noFileBeside(GetLastError());
    const bool written = write_ ? write_(file.get(), line) : writeAll(file.get(), line);
    const bool flushed = written && FlushFileBuffers(file.get());
    const DWORD error = GetLastError();
    file.close();
    std::optional<std::string> failure;
    if (!flushed) {
        failure = systemMessage(error);
    } else if (!MoveFileExW(temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = systemMessage(GetLastError());
    }
    if (failure) DeleteFileW(temporary.c_str());
    return failure;
}

std::unique_ptr<SaveFileAccess> saveFileAccess(const std::string& path) {
    return std::make_unique<WindowsSaveFile>(fs::u8path(path));
}
