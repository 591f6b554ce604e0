// The desktops' voices: the thread once started, whether it speaks, and what is queued for it.
#include "threaded_voice.h"

namespace {

// The platform's speaker, handed only what is said while speech is wanted.
class WhileWanted final : public Speaker {
public:
    WhileWanted(SpeechSetting setting, ThreadedVoice::AskScreenReader ask, std::shared_ptr<Speaker> speaker)
        : setting_(setting), ask_(std::move(ask)), speaker_(std::move(speaker)) {}

    void say(const std::string& sentence) override {
        if (wanted()) speaker_->say(sentence);
    }
    void read(const std::string& text) override {
        if (wanted()) speaker_->read(text);
    }
    void stopReading() override { speaker_->stopReading(); }

private:
    bool wanted() {
        return speaksNow(setting_, setting_ == SpeechSetting::FollowScreenReader ? ask_() : std::nullopt);
    }

    SpeechSetting setting_;
    ThreadedVoice::AskScreenReader ask_;
    std::shared_ptr<Speaker> speaker_;
};

}  // namespace

ThreadedVoice::ThreadedVoice() = default;

ThreadedVoice::~ThreadedVoice() = default;

void ThreadedVoice::start(SpeechSetting setting, AskScreenReader askScreenReader, std::shared_ptr<Speaker> speaker,
                          SpeakerBegins begins) {
    if (setting == SpeechSetting::Off) return;  // no thread, nothing asked or looked up
    startingTheThread([&] {
        thread_ = std::make_unique<SpeakingThread>(
            std::make_shared<WhileWanted>(setting, std::move(askScreenReader), std::move(speaker)), begins);
    });
}

void ThreadedVoice::say(std::string sentence) {
    if (thread_) thread_->queue(std::move(sentence));
}

void ThreadedVoice::readAloud(std::string text) {
    if (thread_) thread_->queueReading(std::move(text));
}

void ThreadedVoice::stopReading() {
    if (thread_) thread_->queueStopReading();
}

void ThreadedVoice::begin() {
    if (thread_) startingTheThread([this] { thread_->begin(); });
}
