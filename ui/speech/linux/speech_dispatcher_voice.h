// Linux's voice: the sentences go to speech-dispatcher, from a thread of their own, while speech is wanted.
#pragma once

#include <string>

#include "ui/speech/speech_setting.h"
#include "ui/speech/threaded_voice.h"

class SpeechDispatcherVoice final : public ThreadedVoice {
public:
    // No thread, no bus and no server when speech is off. `language` is what the sentences are in, as the server
    // chooses its voice by it (an ISO 639 code: "en").
    SpeechDispatcherVoice(SpeechSetting setting, std::string language);
};
