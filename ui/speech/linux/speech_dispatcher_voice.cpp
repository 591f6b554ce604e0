// The speech thread: connects at the first sentence, asks the screen reader's flag before each one, and hands the
// sentences to the server in order. The game's thread only queues; nothing it does waits on the server or the bus.
#include "speech_dispatcher_voice.h"

#include <libspeechd.h>
#include <pthread.h>

#include <csignal>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "screen_reader.h"

struct SpeechDispatcherVoice::Queue {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::string> sentences;
    bool closing = false;
};

namespace {

// A server that stopped answering leaves sentences piling up; the oldest go first, as they are stale anyway.
constexpr std::size_t kMostQueued = 32;

// The connection to speech-dispatcher, opened when first needed: SPEECHD_ADDRESS, else the user's own server
// (started if it is installed but not running, as a screen reader would). Not reopened after a failure.
class Server {
public:
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    Server() = default;
    ~Server() {
        if (connection_) spd_close(connection_);
    }

    void say(const std::string& sentence) {
        if (!triedToOpen_) {
            triedToOpen_ = true;
            char* error = nullptr;
            connection_ = spd_open2("plimzo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
            free(error);  // NOLINT: libspeechd hands the message over with malloc
        }
        // A game's sentences are all heard, in order: a message is queued behind the one being said, never cut.
        if (connection_ && spd_say(connection_, SPD_MESSAGE, sentence.c_str()) < 0) {
            spd_close(connection_);
            connection_ = nullptr;
        }
    }

private:
    SPDConnection* connection_ = nullptr;
    bool triedToOpen_ = false;
};

void speakUntilClosed(std::shared_ptr<SpeechDispatcherVoice::Queue> queue, SpeechSetting setting) {
    ScreenReaderFlag screenReader;
    Server server;
    for (;;) {
        std::string sentence;
        {
            std::unique_lock held(queue->lock);
            queue->changed.wait(held, [&] { return queue->closing || !queue->sentences.empty(); });
            if (queue->closing) return;
            sentence = std::move(queue->sentences.front());
            queue->sentences.pop_front();
        }
        const std::optional<bool> readerOn = setting == SpeechSetting::FollowScreenReader ? screenReader.now() : std::nullopt;
        if (speaksNow(setting, readerOn)) server.say(sentence);
    }
}

}  // namespace

SpeechDispatcherVoice::SpeechDispatcherVoice(SpeechSetting setting) : queue_(std::make_shared<Queue>()) {
    if (setting == SpeechSetting::Off) return;  // no thread, no bus, no server
    // The thread takes no signal: the ending signals belong to the thread that watches for them and stores the
    // coins, and one delivered here would end the program on its default action. It starts with every signal blocked.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread(speakUntilClosed, queue_, setting).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SpeechDispatcherVoice::~SpeechDispatcherVoice() {
    {
        const std::lock_guard held(queue_->lock);
        queue_->closing = true;
    }
    queue_->changed.notify_one();
}

void SpeechDispatcherVoice::say(std::string sentence) {
    {
        const std::lock_guard held(queue_->lock);
        if (queue_->sentences.size() == kMostQueued) queue_->sentences.pop_front();
        queue_->sentences.push_back(std::move(sentence));
    }
    queue_->changed.notify_one();
}
