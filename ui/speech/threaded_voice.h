// A voice whose sentences are said on a thread of its own: what the desktops' voices are made of.
#pragma once

#include <memory>

#include "ui/speech/speaking_thread.h"
#include "ui/speech/voice.h"

class ThreadedVoice : public Voice {
public:
    // Queues the sentence for the thread; says nothing until the voice has started one (speech off).
    void say(std::string sentence) override;

protected:
    ThreadedVoice();
    // Gives the sentences not yet said a moment (the end of the game), none where the speaker is stuck; a thread
    // stuck in a speech server or a screen reader is left to end with the program.
    ~ThreadedVoice() override;
    // Starts the thread, which says each sentence with `speak`.
    void start(SpeakingThread::Speak speak);

private:
    std::unique_ptr<SpeakingThread> thread_;
};
