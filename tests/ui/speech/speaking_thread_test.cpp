// The desktops' voices' own thread: sentences said in order, a speaker that never returns holds up neither the game's
// queueing nor the voice's end, the last sentences are let out before the voice goes, a stop to a reading drops
// the texts not yet begun, and a thread asked to begin later hands nothing on before.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/speech/speaking_thread.h"

namespace {

// Keeps what it is told (a text read as "read: TEXT", a stop as "stop"); told to, takes its time over each, or stops
// at the first until let go.
class Keeper final : public Speaker {
public:
    void say(const std::string& sentence) override { keep(sentence); }
    void read(const std::string& text) override { keep("read: " + text); }
    void stopReading() override { keep("stop"); }

    void keep(const std::string& sentence) {
        std::unique_lock held(lock_);
        ++started_;
        changed_.notify_all();
        changed_.wait(held, [&] { return !blocked_; });
        if (pause_) {
            held.unlock();
            std::this_thread::sleep_for(*pause_);
            held.lock();
        }
        said_.push_back(sentence);
        changed_.notify_all();
    }

    void block() { blocked_ = true; }
    void letGo() {
        {
            const std::lock_guard held(lock_);
            blocked_ = false;
        }
        changed_.notify_all();
    }
    void pauseEachFor(std::chrono::milliseconds pause) { pause_ = pause; }

    // Waits until `count` sentences are begun or said, or a generous while (a failure, never a measure).
    void waitUntilStarted(int count) {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return started_ >= count; });
    }
    std::vector<std::string> saidAtLeast(std::size_t count) {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return said_.size() >= count; });
        return said_;
    }
    std::vector<std::string> saidNow() {
        const std::lock_guard held(lock_);
        return said_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool blocked_ = false;
    std::optional<std::chrono::milliseconds> pause_;
    int started_ = 0;
    std::vector<std::string> said_;
};

std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> sentences;
    for (int i = from; i <= to; ++i) sentences.push_back(std::to_string(i));
    return sentences;
}

TEST(SpeakingThread, SaysEverySentenceInOrder) {
    auto speaker = std::make_shared<Keeper>();
    SpeakingThread thread(speaker);
    for (const std::string& sentence : numbered(1, 20)) thread.queue(sentence);
    EXPECT_EQ(speaker->saidAtLeast(20), numbered(1, 20));
}

// A program holds its speaker back until its window shows the first frame: what was queued before waits, and is said
// in order with what comes after once the thread is asked to begin.
TEST(SpeakingThread, BegunWhenAskedSaysWhatWaitedThenTheRest) {
    auto speaker = std::make_shared<Keeper>();
    SpeakingThread thread(speaker, SpeakerBegins::WhenAsked);
    for (const std::string& sentence : numbered(1, 5)) thread.queue(sentence);
    thread.begin();
    for (const std::string& sentence : numbered(6, 10)) thread.queue(sentence);
    EXPECT_EQ(speaker->saidAtLeast(10), numbered(1, 10));
}

// A thread never asked to begin (the window never showed) hands nothing to its speaker, even as it goes, when a begun
// one would give the sentences their moment.
TEST(SpeakingThread, NeverBegunItSaysNothingEvenAsItGoes) {
    auto speaker = std::make_shared<Keeper>();
    {
        SpeakingThread thread(speaker, SpeakerBegins::WhenAsked);
        for (const std::string& sentence : numbered(1, 5)) thread.queue(sentence);
    }
    EXPECT_EQ(speaker->saidNow(), std::vector<std::string>{});
}

// A speaker stuck on its first sentence (a server that never answers): the game queues a whole game's sentences
// and more at once; once it answers it hears the first and the newest 32, the stale ones dropped.
TEST(SpeakingThread, AStuckSpeakerHoldsUpNoQueueingAndKeepsTheNewest) {
    auto speaker = std::make_shared<Keeper>();
    speaker->block();
    SpeakingThread thread(speaker);
    thread.queue("0");
    speaker->waitUntilStarted(1);
    for (const std::string& sentence : numbered(1, 40)) thread.queue(sentence);
    speaker->letGo();
    std::vector<std::string> expected{"0"};
    for (const std::string& sentence : numbered(9, 40)) expected.push_back(sentence);
    EXPECT_EQ(speaker->saidAtLeast(expected.size()), expected);
}

// The end of a game is queued just before the program exits: a speaker that answers, however slowly, says it before
// the voice goes.
TEST(SpeakingThread, TheLastSentencesAreSaidBeforeItGoes) {
    auto speaker = std::make_shared<Keeper>();
    speaker->pauseEachFor(std::chrono::milliseconds(20));
    {
        SpeakingThread thread(speaker);
        for (const std::string& sentence : numbered(1, 10)) thread.queue(sentence);
    }
    EXPECT_EQ(speaker->saidNow(), numbered(1, 10));
}

// A speaker stuck for good does not keep the voice from going; what was queued behind it is dropped.
TEST(SpeakingThread, AStuckSpeakerDoesNotHoldUpTheEnd) {
    auto speaker = std::make_shared<Keeper>();
    speaker->block();
    {
        SpeakingThread thread(speaker);
        thread.queue("stuck");
        thread.queue("dropped");
        speaker->waitUntilStarted(1);
    }  // returns, or the test's time limit fails it
    speaker->letGo();
    EXPECT_EQ(speaker->saidAtLeast(1), std::vector<std::string>{"stuck"});
}

// F1's box opened and closed three times while the speaker is busy with a reading begun before: the texts never
// begun are never read, one stop cuts the one begun, and every sentence is said in order.
TEST(SpeakingThread, AStopDropsTheReadingsNotBegunAndKeepsEverySentence) {
    auto speaker = std::make_shared<Keeper>();
    speaker->block();
    SpeakingThread thread(speaker);
    thread.queueReading("rules");
    speaker->waitUntilStarted(1);
    thread.queue("1");
    for (int opening = 0; opening < 3; ++opening) {
        thread.queueStopReading();
        thread.queueReading("rules");
    }
    thread.queueStopReading();
    thread.queue("2");
    speaker->letGo();
    const std::vector<std::string> expected{"read: rules", "1", "stop", "2"};
    EXPECT_EQ(speaker->saidAtLeast(expected.size()), expected);
}

// However many sentences pile up behind a stuck speaker, the stop of a reading is not among the stale ones dropped.
TEST(SpeakingThread, AStopOutlastsAPileOfSentences) {
    auto speaker = std::make_shared<Keeper>();
    speaker->block();
    SpeakingThread thread(speaker);
    thread.queueReading("rules");
    speaker->waitUntilStarted(1);
    thread.queueStopReading();
    for (const std::string& sentence : numbered(1, 40)) thread.queue(sentence);
    speaker->letGo();
    std::vector<std::string> expected{"read: rules", "stop"};
    for (const std::string& sentence : numbered(10, 40)) expected.push_back(sentence);
    EXPECT_EQ(speaker->saidAtLeast(expected.size()), expected);
}
}  // namespace
