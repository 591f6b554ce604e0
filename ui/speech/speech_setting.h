// Whether the game speaks: PLIMZO_SPEECH=on or off decides; otherwise it speaks while the desktop's screen reader is on.
#pragma once

#include <optional>

enum class SpeechSetting { On, Off, FollowScreenReader };

// PLIMZO_SPEECH's value (null when unset); anything but "on" and "off" follows the screen reader.
SpeechSetting speechSetting(const char* value);

// Whether a sentence is said now; screenReaderOn is empty where no desktop says (no bus, no accessibility service).
bool speaksNow(SpeechSetting setting, std::optional<bool> screenReaderOn);
