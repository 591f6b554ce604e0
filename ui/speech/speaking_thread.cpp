// The queue between the game's thread and the speaking thread, and the farewell that lets the last sentences out.
#include "speaking_thread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostQueued = 32;
// A speech server hands a sentence over in milliseconds; one that takes longer than this is taken for stuck.
constexpr auto kStuckAfter = std::chrono::milliseconds(500);
// The longest a program's exit waits for its last sentences, however many are still queued.
constexpr auto kLongestFarewell = std::chrono::seconds(2);

}  // namespace

// Shared by the voice and its thread, which may outlive the voice.
struct SpeakingThread::Shared {
    std::mutex lock;
    std::condition_variable changed;  // a sentence queued, one said, or the voice gone
    std::deque<std::string> sentences;
    std::optional<Clock::time_point> speakingSince;  // while `speak` runs
    bool closing = false;
};

namespace {

void speakUntilClosed(const std::shared_ptr<SpeakingThread::Shared>& shared, const SpeakingThread::Speak& speak) {
    for (;;) {
        std::string sentence;
        {
            std::unique_lock held(shared->lock);
            shared->changed.wait(held, [&] { return shared->closing || !shared->sentences.empty(); });
            if (shared->closing) return;
            sentence = std::move(shared->sentences.front());
            shared->sentences.pop_front();
            shared->speakingSince = Clock::now();
        }
        speak(sentence);
        {
            const std::lock_guard held(shared->lock);
            shared->speakingSince.reset();
        }
        shared->changed.notify_all();
    }
}

}  // namespace

SpeakingThread::SpeakingThread(Speak speak) : shared_(std::make_shared<Shared>()) {
    // Detached and never joined: a server that takes the connection and never answers blocks it for ever, and the
    // close must not wait on it.
    std::thread([shared = shared_, speak = std::move(speak)] { speakUntilClosed(shared, speak); }).detach();
}

SpeakingThread::~SpeakingThread() {
    {
        std::unique_lock held(shared_->lock);
        const Clock::time_point giveUp = Clock::now() + kLongestFarewell;
        for (;;) {
            if (shared_->sentences.empty() && !shared_->speakingSince) break;  // all said
            Clock::time_point until = giveUp;
            if (shared_->speakingSince) until = std::min(until, *shared_->speakingSince + kStuckAfter);
            if (Clock::now() >= until) break;  // stuck, or out of time
            shared_->changed.wait_until(held, until);
        }
        shared_->closing = true;
    }
    shared_->changed.notify_all();
}

void SpeakingThread::queue(std::string sentence) {
    {
        const std::lock_guard held(shared_->lock);
        if (shared_->sentences.size() == kMostQueued) shared_->sentences.pop_front();
        shared_->sentences.push_back(std::move(sentence));
    }
    shared_->changed.notify_all();
}
