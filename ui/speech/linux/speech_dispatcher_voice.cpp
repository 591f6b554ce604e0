// The speech thread connects at the first sentence, asks the screen reader's flag before each one, and hands the
// sentences to the server in order. The game's thread only queues; nothing it does waits on the server or the bus.
#include "speech_dispatcher_voice.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "our_turn.h"
#include "retry_pacing.h"
#include "screen_reader.h"
#include "speechd_library.h"
#include "users_server.h"

namespace {

// A sentence held back longer than this by other programs' speech goes all the same.
constexpr std::chrono::milliseconds kLongestTurnWait{10000};

// speech-dispatcher 0.11's output modules read a message a line at a time, and now and then refuse one of several
// lines ("301 ERROR CANT SPEAK", when it reaches them in two reads), which the server tells nobody of: the rules
// went unsaid, and the next sentence waited its longest wait for them to begin. A line break is only white space to a
// voice, the paragraphs' sentences ending with their own stops, so each message goes as one line.
std::string asOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The connections to speech-dispatcher, made and used on the speech thread alone, opened when first needed:
// SPEECHD_ADDRESS, else the user's own server (started if it is installed but not running, as a screen reader would).
// Connections the server dropped (it was restarted) are opened again, paced (retry_pacing.h). The client library is
// opened with the first connection (speechd_library.h); without it the game plays silently, saying why once.
//
// Everything goes at the priority "progress", one message at a time (our_turn.h). The sentences and the rules go on
// connections of their own: a cancel reaches only its own connection's messages, so cutting the rules never cuts a
// sentence.
class Server final : public Speaker {
public:
    Server(std::string language, const char* library) : language_(std::move(language)), libraryName_(library) {}
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { closeBoth(); }

    void say(const std::string& sentence) override { send(sentences_, "sentences", sentence); }
    void read(const std::string& text) override { send(rules_, "rules", text); }
    void stopReading() override {
        if (rules_ && spd_->cancel(rules_) < 0) lost();
    }

private:
    // A server restarted since the last message dropped the connection, which only the next message finds out: that
    // message goes again, on a new connection.
    void send(SPDConnection*& connection, const char* name, const std::string& text) {
        const std::string line = asOneLine(text);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!connection) connection = open(name);
            if (!connection) return;
            our_turn::awaitBegun(lastSent_, kLongestTurnWait);
            if (const int message = spd_->say(connection, SPD_PROGRESS, line.c_str()); message >= 0) {
                lastSent_ = static_cast<std::size_t>(message);
                return;
            }
            lost();
        }
    }
    // The server went away: both connections are dead, and a restarted server numbers its messages from 1 again.
    void lost() {
        closeBoth();
        our_turn::newServer();
        lastSent_ = 0;
    }
    void closeBoth() {
        for (SPDConnection** connection : {&sentences_, &rules_}) {
            if (*connection) spd_->close(*connection);
            *connection = nullptr;
        }
    }
    SPDConnection* open(const char* name) {
        if (!libraryOpened()) return nullptr;
        const RetryPacing::Clock::time_point now = RetryPacing::Clock::now();
        if (!pacing_.mayTry(now)) return nullptr;
        SPDConnection* connection = connect(name);
        if (!connection) {
            pacing_.failed(now);
            return nullptr;
        }
        pacing_.succeeded();
        spd_->setLanguage(connection, language_.c_str());
        connection->callback_begin = connection->callback_cancel = reached;
        spd_->setNotificationOn(connection, SPD_BEGIN);
        spd_->setNotificationOn(connection, SPD_CANCEL);
        return connection;
    }
    // Tried once: a library that is not there will not come while the game runs.
    bool libraryOpened() {
        if (!libraryTried_) {
            libraryTried_ = true;
            auto opened = openSpeechd(libraryName_);
            if (auto* library = std::get_if<SpeechdLibrary>(&opened))
                spd_ = *library;
            else
                std::fprintf(stderr, "plimzo: the game cannot speak: %s\n", std::get<std::string>(opened).c_str());
        }
        return spd_.has_value();
    }
    // libspeechd's own autospawn would start the server from this thread, with its blocked signals (users_server.h).
    // An address in SPEECHD_ADDRESS is someone's chosen server, never started here.
    SPDConnection* connect(const char* name) {
        SPDConnection* connection = tryConnect(name);
        const char* address = std::getenv("SPEECHD_ADDRESS");
        if (connection || (address && *address)) return connection;
        startUsersServer();
        return tryConnect(name);
    }
    // On libspeechd's event thread, which the connection made on the speech thread: every signal blocked there too.
    static void reached(std::size_t message, std::size_t /*client*/, SPDNotificationType /*event*/) {
        our_turn::reached(message);
    }
    SPDConnection* tryConnect(const char* name) {
        char* error = nullptr;
        SPDConnection* connection = spd_->open2("plimzo", name, nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
        free(error);  // NOLINT: libspeechd hands the message over with malloc
        return connection;
    }

    std::string language_;
    const char* libraryName_;
    bool libraryTried_ = false;
    std::optional<SpeechdLibrary> spd_;
    SPDConnection* sentences_ = nullptr;
    SPDConnection* rules_ = nullptr;
    RetryPacing pacing_;
    std::size_t lastSent_ = 0;  // the id of the last message sent, on either connection
};

}  // namespace

SpeechDispatcherVoice::SpeechDispatcherVoice(SpeechSetting setting, std::string language, SpeakerBegins begins,
                                             const char* library) {
    auto screenReader = std::make_shared<ScreenReaderFlag>();
    start(
        setting, [screenReader] { return screenReader->now(); },
        std::make_shared<Server>(std::move(language), library), begins);
}

// A thread starts with its creator's signal mask.
void SpeechDispatcherVoice::startingTheThread(const std::function<void()>& startIt) {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    startIt();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
