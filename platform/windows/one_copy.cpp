// One copy per folder on Windows: a named mutex for the save's folder, which Windows frees with the process, so a
// crash or taskkill /F never leaves it stale; where no mutex can be made the game plays unlocked. The name is a hash
// of the folder's full path, letter case folded as the file system folds it, since a mutex name is short and has no
// backslashes.
#include "platform/one_copy.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <string>

namespace {

// The full path of the save's folder, upper-cased as NTFS compares names, with no trailing separator.
std::wstring foldedFolderOf(const char* save) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(std::filesystem::u8path(save), ignored).parent_path();
    std::wstring path = folder.lexically_normal().wstring();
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

OneCopy::OneCopy(const char* save) {
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Plimzo-folder-%016llx",
                  static_cast<unsigned long long>(fnv1a(foldedFolderOf(save))));
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, name);
    if (!mutex) return;
    hold_ = reinterpret_cast<std::intptr_t>(mutex);
    takenByAnother_ = GetLastError() == ERROR_ALREADY_EXISTS;
}

OneCopy::~OneCopy() {
    if (hold_ == -1) return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(hold_);
    if (!takenByAnother_) ReleaseMutex(mutex);
    CloseHandle(mutex);
}
