// One copy per save on Windows: a named mutex for the folder of the file the save resolves to, named after the
// folder's identity (its volume's serial number and its file index), so that a link, a junction, a short name or
// another spelling of the same folder finds the same mutex. Windows frees it with the process, so a crash or
// taskkill /F never leaves it stale, and nothing is created in the folder. A folder that cannot be opened is named
// by a hash of its full path, upper-cased as NTFS compares names; where no mutex can be made the game plays
// unlocked.
#include "save/one_copy.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <string>

#include "handle.h"

// The mutex, released with the hold when this copy owns it.
struct OneCopy::Hold {
    Handle mutex;
    bool owned;

    ~Hold() {
        if (owned) ReleaseMutex(mutex.get());
    }
};

namespace {

namespace fs = std::filesystem;

// Opens a file or a folder for its identity alone, following links.
HANDLE openForIdentity(const fs::path& path) {
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The folder the save is in once every link is followed: the save's own final path where it exists.
fs::path resolvedFolderOf(const fs::path& save) {
    const Handle file(openForIdentity(save));
    if (file.valid()) {
        wchar_t final[MAX_PATH * 4];
        const DWORD length = GetFinalPathNameByHandleW(file.get(), final, MAX_PATH * 4, FILE_NAME_NORMALIZED);
        if (length > 0 && length < MAX_PATH * 4) return fs::path(final).parent_path();
    }
    std::error_code ignored;
    return fs::absolute(save, ignored).parent_path();
}

// FNV-1a over UTF-16 units.
std::uint64_t fnv1a(const std::wstring& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t unit : text) {
        hash ^= static_cast<std::uint16_t>(unit);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::wstring mutexNameFor(const fs::path& folder) {
    wchar_t name[96];
    BY_HANDLE_FILE_INFORMATION identity{};
    const Handle opened(openForIdentity(folder));
    if (opened.valid() && GetFileInformationByHandle(opened.get(), &identity)) {
        std::swprintf(name, 96, L"Local\\Plimzo-save-folder-%08lx-%08lx%08lx", identity.dwVolumeSerialNumber,
                      identity.nFileIndexHigh, identity.nFileIndexLow);
    } else {
        std::wstring path = folder.lexically_normal().wstring();
        while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
        if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
        std::swprintf(name, 96, L"Local\\Plimzo-save-path-%016llx", static_cast<unsigned long long>(fnv1a(path)));
    }
    return name;
}

}  // namespace

OneCopy::OneCopy(const char* save) {
    Handle mutex(CreateMutexW(nullptr, TRUE, mutexNameFor(resolvedFolderOf(fs::u8path(save))).c_str()));
    if (!mutex.valid()) return;
    takenByAnother_ = GetLastError() == ERROR_ALREADY_EXISTS;
    hold_.reset(new Hold{Handle(mutex.release()), !takenByAnother_});
}

OneCopy::~OneCopy() = default;
