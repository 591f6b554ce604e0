// Linux's voice: the sentences go to speech-dispatcher, from a thread of their own, while speech is wanted.
#pragma once

#include <functional>
#include <string>

#include "ui/speech/speech_setting.h"
#include "ui/speech/threaded_voice.h"

// speech-dispatcher's client library, as the dynamic loader finds it: the soname of Debian's libspeechd2.
inline constexpr const char* kSpeechdLibrary = "libspeechd.so.2";

class SpeechDispatcherVoice final : public ThreadedVoice {
public:
    // No thread, no bus and no server when speech is off. `language` is what the sentences are in, as the server
    // chooses its voice by it (an ISO 639 code: "en"). Neither the screen reader's flag nor the server is asked, nor
    // speech-dispatcher's client `library` opened, before `begins` says, and the library only once speech is wanted.
    SpeechDispatcherVoice(SpeechSetting setting, std::string language, SpeakerBegins begins = SpeakerBegins::AtOnce,
                          const char* library = kSpeechdLibrary);

private:
    // With every signal blocked: the ending signals belong to the thread that watches for them and stores the coins,
    // and one delivered to the speech thread would end the program on its default action.
    void startingTheThread(const std::function<void()>& startIt) override;
};
