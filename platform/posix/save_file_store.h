// The desktop's save: the file "Plimzo.dat" in the current directory, read safely and replaced all or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"
#include "save_file_reader.h"
#include "save_file_writer.h"

class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(std::string path = kSaveFileName, ReadStep read = {}, SaveWriteSteps write = {})
        : path_(std::move(path)), read_(std::move(read)), write_(std::move(write)) {}

    // Clears what killed saves left behind first, so that it never lingers beside the real save.
    std::optional<SaveValues> load() override;
    // A save that was there but could not be read at start-up is not replaced: the plain write would have failed
    // on it too, and the player's coins may still be in it.
    bool store(std::string_view line) override;
    const std::string& failure() const override { return failure_; }

private:
    std::string path_;
    ReadStep read_;
    SaveWriteSteps write_;
    bool unreadable_ = false;
    std::string failure_;
};
