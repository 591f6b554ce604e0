// The desktops' voices: the thread once started, whether it speaks, and the sentences queued for it.
#include "threaded_voice.h"

ThreadedVoice::ThreadedVoice() = default;

ThreadedVoice::~ThreadedVoice() = default;

void ThreadedVoice::start(SpeechSetting setting, AskScreenReader askScreenReader, SpeakingThread::Speak speak) {
    if (setting == SpeechSetting::Off) return;  // no thread, nothing asked or looked up
    thread_ = std::make_unique<SpeakingThread>(
        [setting, ask = std::move(askScreenReader), speak = std::move(speak)](const std::string& sentence) {
            const bool follows = setting == SpeechSetting::FollowScreenReader;
            if (speaksNow(setting, follows ? ask() : std::nullopt)) speak(sentence);
        });
}

void ThreadedVoice::say(std::string sentence) {
    if (thread_) thread_->queue(std::move(sentence));
}
