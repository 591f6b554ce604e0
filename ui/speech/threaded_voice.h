// A voice whose sentences are said on a thread of its own: what the desktops' voices are made of.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ui/speech/speaking_thread.h"
#include "ui/speech/speech_setting.h"
#include "ui/speech/voice.h"

class ThreadedVoice : public Voice {
public:
    // Whether the desktop's screen reader is on now (empty where no desktop says); asked on the thread.
    using AskScreenReader = std::function<std::optional<bool>()>;

    // Each queues for the thread; nothing is said until the voice has started one (speech off).
    void say(std::string sentence) override;
    void readAloud(std::string text) override;
    void stopReading() override;
    // For a voice started to begin when asked: its thread starts, and its speaker may now load, connect and speak.
    void begin();

protected:
    ThreadedVoice();
    // Gives the sentences not yet said a moment (the end of the game), none where the speaker is stuck; a thread
    // stuck in a speech server or a screen reader is left to end with the program.
    ~ThreadedVoice() override;
    // Starts the thread unless speech is off. It hands each sentence and text to `speaker` while speech is wanted,
    // asking the screen reader before each one where the setting follows it, so that turning it on or off in a game
    // is followed; a stop always goes, as a text may have begun while speech was wanted. Nothing is asked or handed
    // to the speaker before `begins` says.
    void start(SpeechSetting setting, AskScreenReader askScreenReader, std::shared_ptr<Speaker> speaker,
               SpeakerBegins begins = SpeakerBegins::AtOnce);
    // Runs what may start the thread (the start, or the begin) as the platform wants its threads started.
    virtual void startingTheThread(const std::function<void()>& startIt) { startIt(); }

private:
    std::unique_ptr<SpeakingThread> thread_;
};
