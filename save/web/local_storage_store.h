// The browser's save: the desktop's save line, kept in the page origin's localStorage under the save file's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"

class LocalStorageStore final : public SaveStore {
public:
    // The line as it was stored, read by the desktop's lenient rules: nothing when there is none, storage is
    // refused (a private window, a blocked site) or it does not hold three 16-bit numbers.
    std::optional<SaveValues> load() override;
    // False when the browser refuses the line (storage blocked or full), or when another tab of the page has stored
    // a line since this one last read or stored it; the line stored before stays.
    bool store(std::string_view line) override;
    const std::string& failure() const override { return failure_; }

private:
    std::string failure_;
};
