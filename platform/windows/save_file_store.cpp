// The Windows save: start-up's clearing and reading, shut-down's refusal or all-or-nothing replace, and the word on
// a failure.
#include "save_file_store.h"

#include <utility>

#include "platform/temporary_names.h"
#include "system_message.h"

namespace {

namespace fs = std::filesystem;

class Handle {
public:
    explicit Handle(HANDLE opened) : handle_(opened) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes it now: the replace needs the temporary closed.
    void close() {
        if (valid()) CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    }

private:
    HANDLE handle_;
};

// The file's bytes one at a time, -1 from its end on; a read error ends them too, and is remembered.
class FileChars {
public:
    explicit FileChars(HANDLE file) : file_(file) {}

    int operator()() {
        if (at_ == size_) {
            if (ended_) return -1;
            DWORD got = 0;
            failed_ = !ReadFile(file_, buffer_, sizeof buffer_, &got, nullptr);
            ended_ = failed_ || got == 0;
            if (ended_) return -1;
            size_ = got;
            at_ = 0;
        }
        return static_cast<unsigned char>(buffer_[at_++]);
    }

    bool failed() const { return failed_; }

private:
    HANDLE file_;
    char buffer_[256];
    DWORD at_ = 0, size_ = 0;
    bool ended_ = false, failed_ = false;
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

std::string cannotStore(const fs::path& path, std::string_view reason) {
    return "the coins of this session could not be stored in \"" + utf8(path) + "\": " + std::string(reason);
}

// Removes the regular files of the temporaries' pattern beside the save: a save killed before its move left them,
// and the old save is whole. A folder or a link (reparse point) of such a name is not ours.
void discardUnfinishedSaves(const fs::path& save) {
    const fs::path folder = save.has_parent_path() ? save.parent_path() : fs::path(".");
    const std::string name = utf8(save.filename());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder / (save.filename().wstring() + L".tmp-*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const fs::path candidate(found.cFileName);
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            isTemporaryNameOf(utf8(candidate), name))
            DeleteFileW((folder / candidate).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

std::optional<SaveValues> SaveFileStore::load() {
    discardUnfinishedSaves(path_);
    // Shared for every access, so that an editor holding the file open does not count as a broken save.
    const Handle file(CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        unreadable_ = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
        return std::nullopt;
    }
    // A device (CON, NUL, a pipe) under the save's name is no save.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        unreadable_ = true;
        return std::nullopt;
    }
    FileChars chars(file.get());
    const auto values = readSaveValues([&chars] { return chars(); });
    unreadable_ = chars.failed();
    return unreadable_ ? std::nullopt : values;
}

bool SaveFileStore::store(std::string_view line) {
    failure_.clear();
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (unreadable_) {
        failure_ = cannotStore(path_, "it could not be read at start-up, so it is left as it was");
    } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        failure_ = cannotStore(path_, "it is read-only, so it is left as it was");
    } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        failure_ = cannotStore(path_, "a folder has its name");
    } else {
        const fs::path temporary = path_.parent_path() / fs::u8path(freshTemporaryName(utf8(path_.filename())));
        Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
        if (!file.valid()) {
            failure_ = cannotStore(path_, "no file can be made beside it: " + systemMessage(GetLastError()));
        } else {
            const bool written = write_ ? write_(file.get(), line) : writeAll(file.get(), line);
            const bool flushed = written && FlushFileBuffers(file.get());
            const DWORD error = GetLastError();
            file.close();
            if (!flushed) {
                failure_ = cannotStore(path_, systemMessage(error));
            } else if (!MoveFileExW(temporary.c_str(), path_.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                failure_ = cannotStore(path_, systemMessage(GetLastError()));
            }
            if (!failure_.empty()) DeleteFileW(temporary.c_str());
        }
    }
    return failure_.empty();
}
