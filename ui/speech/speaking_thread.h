// A voice's own thread and its bounded queue: the game's thread queues a sentence and goes on at once, whatever the
// speech server or the screen reader is doing; the thread hands the sentences on in order.
#pragma once

#include <memory>
#include <string>

// Where the thread hands what was queued, in the order queued: called on the thread alone, one call at a time, and
// any call may block for ever.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const std::string& sentence) = 0;
    // A long text, read after what was said before it until stopReading cuts it short. A speaker that cannot take
    // back what it was given reads it as a sentence, and a stop cuts nothing.
    virtual void read(const std::string& text) { say(text); }
    virtual void stopReading() {}
};

// When the thread starts: at once, or once asked (begin()), what was queued before waiting for it. A program waits
// until its window shows its first frame, so that neither the thread nor what the speaker loads or asks stands in
// that frame's way (a second thread alone makes glibc lock every read of stdio while SDL opens the display).
enum class SpeakerBegins { AtOnce, WhenAsked };

class SpeakingThread {
public:
    // Starts the thread, or has it start at begin(); it takes the signal mask of the caller that starts it.
    explicit SpeakingThread(std::shared_ptr<Speaker> speaker, SpeakerBegins begins = SpeakerBegins::AtOnce);
    // Gives what is still queued a moment to be said, so that the end of a game is heard before the program exits:
    // at most a couple of seconds, and none where the speaker is stuck or was never asked to begin. Then leaves the
    // thread to end by itself, dropping what is left: a thread stuck in the speaker ends with the program.
    ~SpeakingThread();
    SpeakingThread(const SpeakingThread&) = delete;
    SpeakingThread& operator=(const SpeakingThread&) = delete;

    // Each returns at once. A speaker that stopped answering leaves sentences piling up: past a few dozen the oldest
    // go, as they are stale anyway.
    void queue(std::string sentence);
    void queueReading(std::string text);
    // A text queued and not yet begun is never read; one begun is cut.
    void queueStopReading();
    // Starts the thread, which hands on what was queued and what comes after; a second call does nothing.
    void begin();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Speaker> waiting_;  // until the thread starts with it
};
