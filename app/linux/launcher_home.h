// The launcher's save folder, $XDG_DATA_HOME/plimzo: a start from the desktop keeps Plimzo.dat out of the home folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// The folder for these environment values (either may be null). XDG_DATA_HOME counts only when it is an absolute
// path, as the XDG base directory rules say; otherwise HOME/.local/share. Nothing without an absolute HOME either.
std::optional<std::filesystem::path> launcherHome(const char* xdgDataHome, const char* home);

// Creates the folder where it is missing (new folders 0700, as the XDG rules ask), copies home/Plimzo.dat in when
// the folder holds no save yet (the old file stays), and makes the folder the current directory. A copy that fails
// is reported on warnings and the game starts afresh; a folder that cannot be entered gives the reason.
std::optional<std::string> enterLauncherHome(const std::filesystem::path& folder, const std::filesystem::path& home,
                                             std::FILE* warnings);
