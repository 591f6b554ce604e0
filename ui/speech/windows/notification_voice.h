// Windows' voice: the sentences go to the screen reader's own channel, from a thread of their own, while speech is
// wanted.
#pragma once

#include <memory>

#include "screen_reader_channel.h"
#include "ui/speech/speech_setting.h"
#include "ui/speech/voice.h"

class SpeakingThread;

class NotificationVoice final : public Voice {
public:
    NotificationVoice(SpeechSetting setting, std::shared_ptr<ScreenReaderChannel> channel);
    // Gives the sentences not yet raised a moment, none where a raise is stuck; a thread stuck in a raise is left to
    // end with the program.
    ~NotificationVoice() override;
    NotificationVoice(const NotificationVoice&) = delete;
    NotificationVoice& operator=(const NotificationVoice&) = delete;

    void say(std::string sentence) override;

private:
    std::unique_ptr<SpeakingThread> thread_;  // none when speech is off
};
