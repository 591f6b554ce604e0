// Linux's voice: the sentences go to speech-dispatcher, from a thread of their own, while speech is wanted.
#pragma once

#include "ui/speech/speech_setting.h"
#include "ui/speech/threaded_voice.h"

class SpeechDispatcherVoice final : public ThreadedVoice {
public:
    // No thread, no bus and no server when speech is off.
    explicit SpeechDispatcherVoice(SpeechSetting setting);
};
