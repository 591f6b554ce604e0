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
    // Why the coins are not being kept, as a sentence naming where the save is kept: after store(), why it failed;
    // after load(), why they cannot be (a save that could not be read, one the player protected), where that is
    // known at once, so that the player learns it before playing. Empty otherwise.
    virtual const std::string& failure() const = 0;
};
