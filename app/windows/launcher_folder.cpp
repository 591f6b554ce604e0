// %APPDATA%\Plimzo, found through the shell's known folders (APPDATA may be unset or stale in the environment).
#include "launcher_folder.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <memory>

#include "language/translation.h"
#include "save/windows/system_message.h"

std::optional<std::string> enterLauncherFolder() {
    wchar_t* roaming = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(roaming, &CoTaskMemFree);
    if (found != S_OK) return filledIn(translated("there is no application data folder to keep the save in: {1}"), {systemMessage(found)});
    const std::filesystem::path folder = std::filesystem::path(roaming) / L"Plimzo";
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return filledIn(translated("the folder for the save cannot be made: {1}"), {systemMessage(GetLastError())});
    if (!SetCurrentDirectoryW(folder.c_str()))
        return filledIn(translated("the folder for the save cannot be entered: {1}"), {systemMessage(GetLastError())});
    return std::nullopt;
}
