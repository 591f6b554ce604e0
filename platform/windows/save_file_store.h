// The Windows save: the file "Plimzo.dat" in the current folder, read safely and replaced all or nothing.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"

// Writes every byte to the file, or returns false with the thread's last error set; replaceable so that tests can
// make a disk fail part-way.
using WindowsWriteStep = std::function<bool(HANDLE file, std::string_view bytes)>;

class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(std::filesystem::path path = kSaveFileName, WindowsWriteStep write = {})
        : path_(std::move(path)), write_(std::move(write)) {}

    // Clears the temporaries that killed saves left beside the save first, so that they never linger.
    std::optional<SaveValues> load() override;
    // The line goes to a fresh temporary beside the save, is flushed to the disk (FlushFileBuffers) and moved over
    // the save in one step (MoveFileExW, replacing, written through), so a crash leaves the old or the new save
    // whole. A save that was there but could not be read at start-up, and a read-only one, are left as they are.
    bool store(std::string_view line) override;

    // Why the last store() failed, as a sentence naming the file; empty after a success.
    const std::string& failure() const override { return failure_; }

private:
    std::filesystem::path path_;
    WindowsWriteStep write_;
    bool unreadable_ = false;
    std::string failure_;
};
