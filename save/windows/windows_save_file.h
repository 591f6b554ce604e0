// The save file through Win32: read shared with every other program, replaced all or nothing.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "save/save_file_access.h"

// Writes every byte to the file, or returns false with the thread's last error set; replaceable so that tests can
// make a disk fail part-way.
using WindowsWriteStep = std::function<bool(HANDLE file, std::string_view bytes)>;

class WindowsSaveFile final : public SaveFileAccess {
public:
    explicit WindowsSaveFile(std::filesystem::path path, WindowsWriteStep write = {})
        : path_(std::move(path)), write_(std::move(write)) {}

    std::string shownName() const override;
    void clearUnfinishedReplaces() override;
    // Shared for every access, so that an editor holding the file open does not count as a broken save.
    SaveFileOpening open() override;
    std::optional<std::string> whyNotReplaceable() override;
    // The line goes to a fresh temporary beside the save, is flushed to the disk (FlushFileBuffers) and moved over
    // the save in one step (MoveFileExW, replacing, written through). A read-only save, and a folder that took the
    // save's name since the start, are left as they are.
    std::optional<std::string> replace(std::string_view line) override;

private:
    std::optional<std::string> protection() const;
    std::filesystem::path freshTemporary() const;

    std::filesystem::path path_;
    WindowsWriteStep write_;
};
