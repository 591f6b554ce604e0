// Linux's voice: the sentences go to speech-dispatcher, from a thread of their own, while speech is wanted.
#pragma once

#include <memory>

#include "ui/speech/speech_setting.h"
#include "ui/speech/voice.h"

class SpeechDispatcherVoice final : public Voice {
public:
    explicit SpeechDispatcherVoice(SpeechSetting setting);
    // Returns at once: sentences not yet handed to the server are dropped, and a thread stuck on a server that never
    // answers is left to end with the program.
    ~SpeechDispatcherVoice() override;
    SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
    SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

    void say(std::string sentence) override;

    struct Queue;

private:
    std::shared_ptr<Queue> queue_;
};
