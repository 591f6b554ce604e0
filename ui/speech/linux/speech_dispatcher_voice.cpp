// The speech thread connects at the first sentence, asks the screen reader's flag before each one, and hands the
// sentences to the server in order. The game's thread only queues; nothing it does waits on the server or the bus.
#include "speech_dispatcher_voice.h"

#include <libspeechd.h>
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "screen_reader.h"

namespace {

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

// What the thread owns: the bus and the server live and die with it, and are used on it alone.
struct Speaker {
    ScreenReaderFlag screenReader;
    Server server;
};

}  // namespace

SpeechDispatcherVoice::SpeechDispatcherVoice(SpeechSetting setting) {
    // The thread takes no signal: the ending signals belong to the thread that watches for them and stores the
    // coins, and one delivered here would end the program on its default action. It starts with every signal blocked.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    auto speaker = std::make_shared<Speaker>();
    start(
        setting, [speaker] { return speaker->screenReader.now(); },
        [speaker](const std::string& sentence) { speaker->server.say(sentence); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
