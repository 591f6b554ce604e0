// The desktops' voices: the thread once started, and the sentences queued for it.
#include "threaded_voice.h"

ThreadedVoice::ThreadedVoice() = default;

ThreadedVoice::~ThreadedVoice() = default;

void ThreadedVoice::start(SpeakingThread::Speak speak) { thread_ = std::make_unique<SpeakingThread>(std::move(speak)); }

void ThreadedVoice::say(std::string sentence) {
    if (thread_) thread_->queue(std::move(sentence));
}
