// The steps every way of putting the save line in place shares: the writer's own ways, and the way only some systems
// have (unnamed_replace.h).
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "file_descriptor.h"
#include "save/temporary_names.h"
#include "save_write_steps.h"

// How one way of storing the line ended; the error is errno at the moment it went wrong.
enum class Outcome { Done, TryNextWay, Failed };
struct Attempt {
    Outcome outcome;
    int error;
};

inline Attempt done() { return {Outcome::Done, 0}; }
inline Attempt tryNextWay() { return {Outcome::TryNextWay, errno}; }
inline Attempt failed() { return {Outcome::Failed, errno}; }

// What every way of storing needs: where, what, the old save's permissions (nothing when there is no old save)
// and the steps tests may replace.
struct Save {
    const std::string& target;
    std::string_view line;
    std::optional<mode_t> mode;
    const SaveWriteSteps& steps;

    bool writeLine(int fd) const;

    // A temporary file starts private, so that a private save is not readable by others even before its mode is
    // copied; a first save gets what the plain write would create.
    mode_t creationMode() const { return mode ? 0600 : 0666; }
};

// A few fresh names are plenty: a clash of six random letters and digits means someone is taking our names.
constexpr int kNameTries = 8;

// Tries fresh temporary names until claim takes one that nothing held; the name, or nothing with errno set.
template <typename Claim>
std::optional<std::string> claimFreshName(const std::string& target, Claim claim) {
    for (int tries = 0; tries < kNameTries; ++tries) {
        std::string name = freshTemporaryName(target);
        if (claim(name)) return name;
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

// A disk with no room for a second copy of the save can still take the line in the old save's own space; any
// other write error would strike the plain write as well.
Attempt afterWriteError();

// The line into a temporary file, with the old save's permissions, on the disk.
Attempt fill(const Save& save, int fd);

// Closes the complete temporary file and renames it over the save; on any failure the temporary file goes.
Attempt renameOverSave(Descriptor& file, const std::string& temporary, const std::string& target);
