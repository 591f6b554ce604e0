// The Start menu's save folder, %APPDATA%\Plimzo: a start from the shortcut keeps Plimzo.dat with the player's
// other settings, whatever folder the shortcut starts in.
#pragma once

#include <optional>
#include <string>

// Creates the folder where it is missing and makes it the current folder; the reason, as a sentence, when that
// cannot be done.
std::optional<std::string> enterLauncherFolder();
