// How a desktop platform reaches the save file: the few operations the shared store's rules are built on.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// An open save, read a piece at a time.
class SaveFileReader {
public:
    virtual ~SaveFileReader() = default;
    // Copies the file's next bytes, at most as many as the buffer holds, to its start: how many, 0 at the end of the
    // file. Nothing when the read failed; failure() then says why, in the system's words.
    virtual std::optional<std::size_t> read(std::span<char> buffer) = 0;
    virtual const std::string& failure() const = 0;
};

// What opening the save for reading found.
struct SaveFileOpening {
    enum class Found {
        Missing,   // nothing by that name, or a link to a file that is not there yet
        NotAFile,  // a folder, a FIFO or a device has the name: no save, ever
        Refused,   // a file that would not open (no permission, held by another program)
        Opened,
    };
    Found found;
    std::string why;                        // when NotAFile or Refused, in the system's words
    std::unique_ptr<SaveFileReader> file;  // when Opened
};

// One save file on one platform. These operations only say what happened; what the game does about it is the
// store's (save/save_file_store.h), the same on every platform.
class SaveFileAccess {
public:
    virtual ~SaveFileAccess() = default;

    // The save's whole path, as the player would look for it, for the sentences that name it.
    virtual std::string shownName() const = 0;
    // Removes the temporary files that replaces killed before they were done left beside the save: the old save is
    // whole, and nothing in them is worth keeping. Only the platform's own leftovers go, never something else of
    // their name.
    virtual void clearUnfinishedReplaces() = 0;
    // Opens the save for reading, without ever blocking on what has its name.
    virtual SaveFileOpening open() = 0;
    // Why a replace is sure to fail, as far as can be told without touching the save (it is write-protected, its
    // folder takes no new file); nothing when it may well succeed.
    virtual std::optional<std::string> whyNotReplaceable() = 0;
    // Puts the line in place of the save all or nothing, so that a crash or a kill leaves the old save or the new
    // one whole; why not, in the system's words, when it could not. A save the player protected is left as it is.
    virtual std::optional<std::string> replace(std::string_view line) = 0;
};

// The platform's access to the save at path (relative to the current folder, or whole), in UTF-8.
std::unique_ptr<SaveFileAccess> saveFileAccess(const std::string& path);
