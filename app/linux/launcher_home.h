// The launcher's save folder, $XDG_DATA_HOME/plimzo: a start from the desktop keeps Plimzo.dat out of the home folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

struct LauncherHome {
    std::filesystem::path folder;    // where the save is kept
    std::filesystem::path makeFrom;  // the folder that must be there already; those below it up to folder may be made
};

// The folder for these environment values (either may be null). XDG_DATA_HOME counts only when it is an absolute
// path, as the XDG base directory rules say: folder is XDG_DATA_HOME/plimzo, made from XDG_DATA_HOME's parent.
// Otherwise it is HOME/.local/share/plimzo, made from HOME. When HOME gives no folder either, why, as a sentence.
std::variant<LauncherHome, std::string> launcherHome(const char* xdgDataHome, const char* home);

// What entering the folder came to: why the game cannot start there, and why an older save could not be brought in
// (the game starts afresh, and the next start tries again).
struct LauncherEntry {
    std::optional<std::string> failure;
    std::optional<std::string> oldSaveLeft;
};

// Checks the folder's name first, so that a name too long makes nothing at all; creates the folders missing below
// makeFrom (new folders 0700, as the XDG rules ask) and makes the folder the current directory. Then, once, brings
// the coins of an older home/Plimzo.dat in (the old file stays): read with the game's reader and stored with its
// writer, as the game would have loaded them; after one copy, or when there is none to make, never again.
LauncherEntry enterLauncherHome(const LauncherHome& where, const std::filesystem::path& home);
