// A save kept in memory, so that the rules' tests and the soak play whole games without a file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"

class MemorySaveStore final : public SaveStore {
public:
    // Read by the same lenient rules as a saved file.
    std::optional<SaveValues> load() override { return line ? parseSaveValues(*line) : std::nullopt; }
    bool store(std::string_view stored) override {
        line = stored;
        return true;
    }
    const std::string& failure() const override { return kNoFailure; }

    std::optional<std::string> line;  // the line as stored; nothing while there is no save

private:
    inline static const std::string kNoFailure;
};
