// The desktop's save: the file "Plimzo.dat", kept by the same rules on every platform over the platform's file
// operations (save/save_file_access.h).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"
#include "save_file_access.h"

// Waits as long as it is asked to; replaceable so that tests can act while the store waits, and never wait.
using Pause = std::function<void(std::chrono::milliseconds)>;

class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(std::unique_ptr<SaveFileAccess> file = saveFileAccess(kSaveFileName), Pause pause = {})
        : file_(std::move(file)), pause_(std::move(pause)) {}

    // Clears what killed saves left behind first, so that it never lingers beside the real save; then reads the
    // first three values. A save that is there but would not open or read (a backup or sync tool holding it as the
    // game starts) is tried again for a short while before it counts as unreadable, and gives none. When the coins
    // of this session cannot be kept (the save is unreadable, or a replace is sure to fail), failure() says so at
    // once, so that the player learns it before playing.
    std::optional<SaveValues> load() override;
    // A save that was there but could not be read at start-up is not replaced: the plain write would have failed
    // on it too, and the player's coins may still be in it.
    bool store(std::string_view line) override;
    const std::string& failure() const override { return failure_; }

private:
    std::unique_ptr<SaveFileAccess> file_;
    Pause pause_;
    std::optional<std::string> unreadable_;  // why the save could not be read at start-up, when it could not
    std::string failure_;
};

// How long a save that would not open or read is tried again at start-up, and how often.
inline constexpr std::chrono::milliseconds kSavePatience{2000}, kBetweenSaveTries{100};

// Why the save could not be stored, as one sentence that names it: for the player and for stderr.
std::string cannotStore(const std::string& shownName, std::string_view reason);
