// The one naming pattern of the save's temporary files, shared by every platform that writes a save file.
#pragma once

#include <string>
#include <string_view>

// A temporary file is named after the save it replaces followed by this, each X a random letter or digit
// ("Plimzo.dat.tmp-3kQz9A"): a fixed name could be taken beforehand by a folder, a FIFO or a hard link.
inline constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

// A fresh name for a temporary file beside target.
std::string freshTemporaryName(const std::string& target);

// Whether a name in target's folder is one of target's temporary files.
bool isTemporaryNameOf(std::string_view name, const std::string& target);
