// Linux's voice: the sentences go to speech-dispatcher, from a thread of their own, while speech is wanted.
#pragma once

#include <memory>

#include "ui/speech/speech_setting.h"
#include "ui/speech/voice.h"

class SpeakingThread;

class SpeechDispatcherVoice final : public Voice {
public:
    explicit SpeechDispatcherVoice(SpeechSetting setting);
    // Gives the sentences not yet handed to the server a moment (the end of the game), none where the server has
    // stopped answering; a thread stuck on such a server is left to end with the program.
    ~SpeechDispatcherVoice() override;
    SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
    SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

    void say(std::string sentence) override;

private:
    std::unique_ptr<SpeakingThread> thread_;  // none when speech is off
};
