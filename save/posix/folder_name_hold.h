// A second hold on the save's folder beside the lock, which a system may offer: one that needs no permission on the
// folder at all (the player may write to a folder it cannot read, which cannot be opened for a lock).
#pragma once

#include <string>

// The hold, an open descriptor, or -1 where the system has none or it could not be had; taken tells whether another
// copy of the game has it. Each system's own folder fills this in (save/linux: an abstract socket).
int holdFolderName(const std::string& folder, bool& taken);
