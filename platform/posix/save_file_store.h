// The desktop's save: the file "Plimzo.dat" in the current directory, read safely and replaced all or nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"

// Reads the first three values of the named file. Anything but a readable regular file gives nothing;
// reading stops as soon as the three values are known, so a huge or endless file cannot stall the start.
std::optional<SaveValues> readSaveFile(const char* path);

// Removes the temporary file that a save killed between naming it and putting it in place leaves behind.
// It holds nothing the save file lacks that matters: the save it would have replaced is still complete.
void discardUnfinishedSave(const char* path);

// Writes the save line so that the named file is always either the old save or the complete new one:
// the bytes go to a temporary file beside it, are flushed to the disk, and only then replace the old file.
// On failure the temporary file is removed and false returned. The write step is replaceable for tests.
using WriteStep = std::function<bool(int fd, std::string_view bytes)>;
bool writeSaveFile(const char* path, std::string_view line, const WriteStep& write = {});

class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(std::string path = kSaveFileName) : path_(std::move(path)) {}

    // Clears a killed save's leftover first, so it never lingers beside the real one.
    std::optional<SaveValues> load() override;
    bool store(std::string_view line) override { return writeSaveFile(path_.c_str(), line); }

private:
    std::string path_;
};
