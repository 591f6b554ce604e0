// Windows' voice: the sentences go to the screen reader's own channel, from a thread of their own, while speech is
// wanted.
#pragma once

#include <memory>

#include "screen_reader_channel.h"
#include "ui/speech/speech_setting.h"
#include "ui/speech/threaded_voice.h"

class NotificationVoice final : public ThreadedVoice {
public:
    // No thread, and nothing looked up, when speech is off.
    NotificationVoice(SpeechSetting setting, std::shared_ptr<ScreenReaderChannel> channel);
};
