// The desktop's save: the file "Plimzo.dat", kept by the same rules on every platform over the platform's file
// operations (platform/save_file_access.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"
#include "save_file_access.h"

class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(std::unique_ptr<SaveFileAccess> file = saveFileAccess(kSaveFileName))
        : file_(std::move(file)) {}

    // Clears what killed saves left behind first, so that it never lingers beside the real save; then reads the
    // first three values. A save that is there but cannot be read to its end gives none.
    std::optional<SaveValues> load() override;
    // A save that was there but could not be read at start-up is not replaced: the plain write would have failed
    // on it too, and the player's coins may still be in it.
    bool store(std::string_view line) override;
    const std::string& failure() const override { return failure_; }

private:
    std::unique_ptr<SaveFileAccess> file_;
    bool unreadable_ = false;
    std::string failure_;
};

// What reading the save found: Missing (nothing there, or a link to a file that is not there yet), Unreadable
// (something is there that could not be read to its end: no permission, a folder, FIFO or device, a read error), or
// Read (a file read; its values when the text held three 16-bit values).
enum class SaveFileState { Missing, Unreadable, Read };
struct SaveFileReading {
    SaveFileState state;
    std::optional<SaveValues> values;
};

// Opens the save and reads its characters until three values are known, or a value runs past 32768: a huge or
// endless file cannot stall it. A read error is never taken for the end of the file: the values read before it could
// be the start of longer ones.
SaveFileReading readSaveFile(SaveFileAccess& file);

// Why the save could not be stored, as one sentence that names it: for the player and for stderr.
std::string cannotStore(const std::string& shownName, std::string_view reason);
