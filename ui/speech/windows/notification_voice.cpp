// The speaking thread asks the screen reader's flag before each sentence and raises it while speech is wanted; the
// game's thread only queues, so a screen reader slow to take a notification holds up no frame, wait or close.
#include "notification_voice.h"

NotificationVoice::NotificationVoice(SpeechSetting setting, std::shared_ptr<ScreenReaderChannel> channel) {
    start(
        setting, [channel] { return std::optional<bool>(channel->screenReaderRuns()); },
        [channel](const std::string& sentence) { channel->raise(sentence); });
}
