// Where the save line is kept between runs: the seam a platform fills (a file on the desktop, localStorage on a page).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save_file.h"

class SaveStore {
public:
    virtual ~SaveStore() = default;
    // The first three values stored, read by the save's lenient rules; nothing when there is no save or it cannot
    // be read as three 16-bit numbers.
    virtual std::optional<SaveValues> load() = 0;
    // Puts the line in place of the stored one, all or nothing; false when it could not be stored.
    virtual bool store(std::string_view line) = 0;
    // Why the last store() failed, as a sentence naming where the save is kept; empty after a success.
    virtual const std::string& failure() const = 0;
};
