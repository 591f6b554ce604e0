// Windows' voice, with a channel of the test's own in the system's place: a game's sentences reach it in order while
// a screen reader runs (asked before each sentence) or PLIMZO_SPEECH=on, none when off, and a raise that never returns
// holds up neither the game nor the voice's end. Then the system's own channel under Wine, which lacks the call.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/speech/collected_voice.h"
#include "ui/speech/scripted_game.h"
#include "ui/speech/windows/notification_voice.h"
#include "ui/speech/windows/uia_channel.h"

namespace {

// Keeps every sentence raised; the screen reader's flag is on, or follows a script of answers; a raise may be held.
class TestChannel final : public ScreenReaderChannel {
public:
    explicit TestChannel(std::deque<bool> flags = {}) : flags_(std::move(flags)) {}

    bool screenReaderRuns() override {
        const std::lock_guard held(lock_);
        ++asked_;
        if (flags_.empty()) return true;
        const bool running = flags_.front();
        flags_.pop_front();
        return running;
    }
    bool raise(const std::string& sentence) override {
        std::unique_lock held(lock_);
        ++raising_;
        changed_.notify_all();
        changed_.wait(held, [&] { return !holding_; });
        raised_.push_back(sentence);
        changed_.notify_all();
        return true;
    }

    void holdRaises() { holding_ = true; }
    void letGo() {
        {
            const std::lock_guard held(lock_);
            holding_ = false;
        }
        changed_.notify_all();
    }
    void waitUntilRaising() {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return raising_ > 0; });
    }
    // Waits for `count` raises, or a generous while (a failure, never a measure).
    std::vector<std::string> raisedAtLeast(std::size_t count) {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return raised_.size() >= count; });
        return raised_;
    }
    int asked() {
        const std::lock_guard held(lock_);
        return asked_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<bool> flags_;
    bool holding_ = false;
    int asked_ = 0, raising_ = 0;
    std::vector<std::string> raised_;
};

std::vector<std::string> scriptedSentences() {
    CollectedVoice written;
    MemorySaveStore saves;
    EXPECT_TRUE(playScriptedGame(written, saves));
    return written.sentences;
}

TEST(NotificationVoice, AGamesSentencesAreRaisedInOrderWhileAScreenReaderRuns) {
    const std::vector<std::string> expected = scriptedSentences();
    ASSERT_EQ(expected.size(), kScriptedSentences);
    auto channel = std::make_shared<TestChannel>();
    MemorySaveStore saves;
    {
        NotificationVoice voice(SpeechSetting::FollowScreenReader, channel);
        ASSERT_TRUE(playScriptedGame(voice, saves));
    }  // the voice lets its last sentences out before it goes
    EXPECT_EQ(channel->raisedAtLeast(expected.size()), expected);
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
}

// The flag is asked before each sentence: a screen reader turned off and on again while the game runs is followed.
// PLIMZO_SPEECH=on raises whatever the flag says; off raises nothing and asks nothing.
TEST(NotificationVoice, TheFlagIsFollowedSentenceBySentenceUnlessTheSettingDecides) {
    struct Case {
        const char* what;
        SpeechSetting setting;
        std::vector<std::string> raised;
        int asked;
    };
    for (const Case& c : {Case{"follows", SpeechSetting::FollowScreenReader, {"1", "4"}, 4},
                          Case{"on", SpeechSetting::On, {"1", "2", "3", "4"}, 0},
                          Case{"off", SpeechSetting::Off, {}, 0}}) {
        auto channel = std::make_shared<TestChannel>(std::deque<bool>{true, false, false, true});
        {
            NotificationVoice voice(c.setting, channel);
            for (const char* sentence : {"1", "2", "3", "4"}) voice.say(sentence);
        }
        EXPECT_EQ(channel->raisedAtLeast(c.raised.size()), c.raised) << c.what;
        EXPECT_EQ(channel->asked(), c.asked) << c.what;
    }
}

// A screen reader that never takes the notification: the whole game is played and its coins stored, and the voice
// goes at once, its thread left stuck in the raise.
TEST(NotificationVoice, ARaiseThatNeverReturnsHoldsUpNeitherTheGameNorTheEnd) {
    auto channel = std::make_shared<TestChannel>();
    channel->holdRaises();
    MemorySaveStore saves;
    {
        NotificationVoice voice(SpeechSetting::On, channel);
        voice.say("Hello.");
        channel->waitUntilRaising();
        EXPECT_TRUE(playScriptedGame(voice, saves));
        EXPECT_EQ(saves.line, formatSaveLine(20, 9)) << "the coins were stored";
    }  // returns, or the test's time limit fails it
    channel->letGo();
    EXPECT_EQ(channel->raisedAtLeast(1), std::vector<std::string>{"Hello."}) << "the game's sentences went with the voice";
}

// The system's own channel. A Windows before 10 1709, and Wine, have no UiaRaiseNotificationEvent: nothing is raised
// and the game plays on, even with PLIMZO_SPEECH=on.
TEST(UiaChannel, WithoutTheNotificationCallNothingIsRaisedAndTheGamePlaysOn) {
    auto channel = std::make_shared<UiaChannel>();
    const HMODULE automation = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const bool systemHasIt = automation && GetProcAddress(automation, "UiaRaiseNotificationEvent");
    if (automation) FreeLibrary(automation);
    if (systemHasIt) GTEST_SKIP() << "this Windows has UiaRaiseNotificationEvent: only a screen reader can hear it";
    EXPECT_FALSE(channel->hasNotifications());
    EXPECT_FALSE(channel->raise("Nobody hears this."));
    MemorySaveStore saves;
    {
        NotificationVoice voice(SpeechSetting::On, channel);
        EXPECT_TRUE(playScriptedGame(voice, saves));
    }
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
}

// The flag is the system's: what SPI_SETSCREENREADER last set, as a screen reader sets it while it runs.
TEST(UiaChannel, TheScreenReaderFlagIsTheSystems) {
    UiaChannel channel;
    BOOL before = FALSE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETSCREENREADER, 0, &before, 0));
    for (const BOOL running : {TRUE, FALSE}) {
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, running, nullptr, 0));
        EXPECT_EQ(channel.screenReaderRuns(), running == TRUE);
    }
    SystemParametersInfoW(SPI_SETSCREENREADER, before, nullptr, 0);
}

}  // namespace
