// A voice's own thread and its bounded queue: the game's thread queues a sentence and goes on at once, whatever the
// speech server or the screen reader is doing; the thread hands the sentences on in order.
#pragma once

#include <functional>
#include <memory>
#include <string>

class SpeakingThread {
public:
    // Says one sentence; runs on the thread, a sentence at a time, in the order queued, and may block for ever.
    using Speak = std::function<void(const std::string&)>;

    // Starts the thread, which takes the caller's signal mask.
    explicit SpeakingThread(Speak speak);
    // Gives the sentences still queued a moment to be said, so that the end of a game is heard before the program
    // exits: at most a couple of seconds, and none where `speak` is stuck. Then leaves the thread to end by itself,
    // dropping what is left: a thread stuck in `speak` ends with the program.
    ~SpeakingThread();
    SpeakingThread(const SpeakingThread&) = delete;
    SpeakingThread& operator=(const SpeakingThread&) = delete;

    // Returns at once. A speaker that stopped answering leaves sentences piling up: past a few dozen the oldest go,
    // as they are stale anyway.
    void queue(std::string sentence);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
