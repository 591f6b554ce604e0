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

struct Utterance {
    enum class Kind { Sentence, Reading, StopReading } kind;
    std::string text;
};

bool is(const Utterance& utterance, Utterance::Kind kind) { return utterance.kind == kind; }

void handOver(Speaker& speaker, const Utterance& utterance) {
    switch (utterance.kind) {
        case Utterance::Kind::Sentence: speaker.say(utterance.text); return;
        case Utterance::Kind::Reading: speaker.read(utterance.text); return;
        case Utterance::Kind::StopReading: speaker.stopReading(); return;
    }
}

}  // namespace

// Shared by the voice and its thread, which may outlive the voice.
struct SpeakingThread::Shared {
    std::mutex lock;
    std::condition_variable changed;  // something queued, something said, or the voice gone
    std::deque<Utterance> queued;
    std::optional<Clock::time_point> speakingSince;  // while the speaker has one
    bool closing = false;

    void add(Utterance utterance) {
        {
            const std::lock_guard held(lock);
            // One stop cuts whatever was begun; a text not begun is simply never read.
            if (is(utterance, Utterance::Kind::StopReading))
                std::erase_if(queued, [](const Utterance& u) { return !is(u, Utterance::Kind::Sentence); });
            // Past the limit the oldest sentence goes: a reading or its stop is never stale.
            if (queued.size() == kMostQueued) {
                // Not std::ranges: the page's C++ library (Emscripten's libc++) has no ranges::find_if yet.
                const auto oldest = std::find_if(queued.begin(), queued.end(), [](const Utterance& u) {
                    return is(u, Utterance::Kind::Sentence);
                });
                queued.erase(oldest == queued.end() ? queued.begin() : oldest);
            }
            queued.push_back(std::move(utterance));
        }
        changed.notify_all();
    }
};

namespace {

void speakUntilClosed(const std::shared_ptr<SpeakingThread::Shared>& shared, Speaker& speaker) {
    for (;;) {
        Utterance utterance;
        {
            std::unique_lock held(shared->lock);
            shared->changed.wait(held, [&] { return shared->closing || !shared->queued.empty(); });
            if (shared->closing) return;
            utterance = std::move(shared->queued.front());
            shared->queued.pop_front();
            shared->speakingSince = Clock::now();
        }
        handOver(speaker, utterance);
        {
            const std::lock_guard held(shared->lock);
            shared->speakingSince.reset();
        }
        shared->changed.notify_all();
    }
}

}  // namespace

SpeakingThread::SpeakingThread(std::shared_ptr<Speaker> speaker, SpeakerBegins begins)
    : shared_(std::make_shared<Shared>()), waiting_(std::move(speaker)) {
    if (begins == SpeakerBegins::AtOnce) begin();
}

SpeakingThread::~SpeakingThread() {
    if (waiting_) return;  // never begun: no thread, and nothing loaded to say what was queued
    {
        std::unique_lock held(shared_->lock);
        const Clock::time_point giveUp = Clock::now() + kLongestFarewell;
        for (;;) {
            if (shared_->queued.empty() && !shared_->speakingSince) break;  // all said
            Clock::time_point until = giveUp;
            if (shared_->speakingSince) until = std::min(until, *shared_->speakingSince + kStuckAfter);
            if (Clock::now() >= until) break;  // stuck, or out of time
            shared_->changed.wait_until(held, until);
        }
        shared_->closing = true;
    }
    shared_->changed.notify_all();
}

void SpeakingThread::queue(std::string sentence) { shared_->add({Utterance::Kind::Sentence, std::move(sentence)}); }

void SpeakingThread::queueReading(std::string text) { shared_->add({Utterance::Kind::Reading, std::move(text)}); }

void SpeakingThread::queueStopReading() { shared_->add({Utterance::Kind::StopReading, {}}); }

void SpeakingThread::begin() {
    if (!waiting_) return;
    // Detached and never joined: a server that takes the connection and never answers blocks it for ever, and the
    // close must not wait on it.
    std::thread([shared = shared_, speaker = std::move(waiting_)] { speakUntilClosed(shared, *speaker); }).detach();
    waiting_.reset();
}
