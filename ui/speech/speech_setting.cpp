// PLIMZO_SPEECH and the screen reader's flag.
#include "speech_setting.h"

#include <string_view>

SpeechSetting speechSetting(const char* value) {
    const std::string_view setting = value ? value : "";
    if (setting == "on") return SpeechSetting::On;
    if (setting == "off") return SpeechSetting::Off;
    return SpeechSetting::FollowScreenReader;
}

bool speaksNow(SpeechSetting setting, std::optional<bool> screenReaderOn) {
    switch (setting) {
        case SpeechSetting::On: return true;
        case SpeechSetting::Off: return false;
        case SpeechSetting::FollowScreenReader: break;
    }
    return screenReaderOn.value_or(false);
}
