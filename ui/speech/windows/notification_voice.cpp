// The speaking thread asks the screen reader's flag before each sentence and raises it while speech is wanted; the
// game's thread only queues, so a screen reader slow to take a notification holds up no frame, wait or close.
#include "notification_voice.h"

namespace {

// A raised notification cannot be taken back: a long text is raised whole, as a sentence is.
class Raiser final : public Speaker {
public:
    explicit Raiser(std::shared_ptr<ScreenReaderChannel> channel) : channel_(std::move(channel)) {}
    void say(const std::string& sentence) override { channel_->raise(sentence); }

private:
    std::shared_ptr<ScreenReaderChannel> channel_;
};

}  // namespace

NotificationVoice::NotificationVoice(SpeechSetting setting, std::shared_ptr<ScreenReaderChannel> channel) {
    start(
        setting, [channel] { return std::optional<bool>(channel->screenReaderRuns()); },
        std::make_shared<Raiser>(channel));
}
