// The folder's mutex: named after a hash of the folder's full path, since a mutex name is short and has no
// backslashes.
#include "folder_lock.h"

#include <cstdint>
#include <cwchar>
#include <string>

namespace {

// The full path, folded to upper case as NTFS compares names, with no trailing separator.
std::wstring foldedFullPath(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::wstring path = std::filesystem::absolute(folder, ignored).lexically_normal().wstring();
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    return path;
}

// FNV-1a over the path's UTF-16 units: a stable name for the folder.
std::uint64_t fnv1a(const std::wstring& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t unit : text) {
        hash ^= static_cast<std::uint16_t>(unit);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Plimzo-folder-%016llx", static_cast<unsigned long long>(fnv1a(foldedFullPath(folder))));
    mutex_ = CreateMutexW(nullptr, TRUE, name);
    takenByAnother_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

FolderLock::~FolderLock() {
    if (!mutex_) return;
    if (!takenByAnother_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}
