// A save kept in memory, so that the rules' tests and the soak play whole games without a file system; a test can
// make it refuse to store, as a full disk would.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save_store.h"

class MemorySaveStore final : public SaveStore {
public:
    // Read by the same lenient rules as a saved file. A game that loads starts with nothing yet refused: memory can
    // always be read, and whether a store will be refused is only known when one is.
    std::optional<SaveValues> load() override {
        failure_.clear();
        return line ? parseSaveValues(*line) : std::nullopt;
    }
    bool store(std::string_view stored) override {
        ++stores;
        if (refusing) {
            failure_ = kRefused;
            return false;
        }
        line = stored;
        failure_.clear();
        return true;
    }
    const std::string& failure() const override { return failure_; }

    // The sentence a refused store leaves, naming where the save is kept as a file's failure does.
    inline static const std::string kRefused = "the coins could not be stored in memory (refused by the test)";

    std::optional<std::string> line;  // the line as stored; nothing while there is no save
    bool refusing = false;            // while set, every store fails and keeps the line as it was
    int stores = 0;                   // the stores asked for, refused ones included

private:
    std::string failure_;
};
