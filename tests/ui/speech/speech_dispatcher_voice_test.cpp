// Linux's voice against Debian's speech-dispatcher, started by each test with settings of its own: a scripted game's
// sentences arrive in order and in the game's language; another program's text is never cut by them; the rules are
// read until stopped; a restarted server is heard again; a server the voice starts itself takes signals as a daemon
// does. Against a fake that never answers: nothing is held up. PLIMZO_SPEECH=off says nothing; no server, no sound and
// no harm; no client library, no sound and one line saying why; the desktop's screen reader turned on and off on a session bus of the test's own turns the speech on and
// off.
#include <libspeechd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "collected_voice.h"
#include "fake_speech_server.h"
#include "private_session_bus.h"
#include "private_speech_server.h"
#include "scratch_folder.h"
#include "scripted_game.h"
#include "ui/speech/linux/retry_pacing.h"
#include "ui/speech/linux/speech_dispatcher_voice.h"

namespace {

std::string inEnglish(const std::string& sentence) { return "en: " + sentence; }

// "word1 word2 ... wordN": a text long enough to be cut while it is being said.
std::string words(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? " word" : "word") + std::to_string(i);
    return text;
}

// A process's blocked and ignored signals, as /proc shows them.
struct SignalMasks {
    std::string blocked, ignored;
    friend bool operator==(const SignalMasks&, const SignalMasks&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SignalMasks& masks) {
        return out << "blocked " << masks.blocked << ", ignored " << masks.ignored;
    }
};
SignalMasks signalMasksOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    SignalMasks masks;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigBlk:")) masks.blocked = line.substr(line.find_first_not_of(" \t", 7));
        if (line.starts_with("SigIgn:")) masks.ignored = line.substr(line.find_first_not_of(" \t", 7));
    }
    return masks;
}

// Each test starts with a server of its own, which the voices it makes speak to.
// The speech-dispatcher whose output module writes into `heard` (0 for none): however it was started, it has it in its
// environment.
pid_t serverSayingInto(const std::filesystem::path& heard) {
    const std::string variable = "PLIMZO_HEARD=" + heard.string();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string command, environment;
        std::getline(std::ifstream(entry.path() / "comm"), command);
        std::getline(std::ifstream(entry.path() / "environ"), environment, '\1');
        if (command == "speech-dispatch" && environment.find(variable + '\0') != std::string::npos)
            return std::stoi(entry.path().filename().string());
    }
    return 0;
}

class SpeechDispatcher : public WithoutSaveFile {
protected:
    void SetUp() override {
        WithoutSaveFile::SetUp();
        server_.emplace(std::filesystem::current_path(), "speechd");
        setenv("SPEECHD_ADDRESS", server_->address().c_str(), 1);
    }
    void TearDown() override {
        server_.reset();
        unsetenv("SPEECHD_ADDRESS");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        WithoutSaveFile::TearDown();
    }
    PrivateSpeechServer& server() { return *server_; }

private:
    std::optional<PrivateSpeechServer> server_;
};

// In order and in English, whatever the server's own language (the tests' server defaults to German).
TEST_F(SpeechDispatcher, TheServerHearsAScriptedGameInOrderInItsLanguage) {
    CollectedVoice written;
    MemorySaveStore firstSaves;
    ASSERT_TRUE(playScriptedGame(written, firstSaves));
    ASSERT_EQ(written.sentences.size(), kScriptedSentences) << "start, 2 holds, a spin, a release, a hold, ran out, the reveal, the end";
    EXPECT_EQ(written.sentences[4], "Reel 2 free, Brown.");
    std::vector<std::string> expected;
    std::ranges::transform(written.sentences, std::back_inserter(expected), inEnglish);

    MemorySaveStore saves;
    SpeechDispatcherVoice voice(SpeechSetting::On, "en");
    ASSERT_TRUE(playScriptedGame(voice, saves));
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
    // The headless game takes no real time: the server is still saying the sentences when it ends.
    EXPECT_EQ(server().heard().once([&](const auto& lines) { return lines.size() > expected.size() ||
                                                                 lines == expected; }),
              expected);
}

// Another program's text, queued as the game speaks, is said whole: the game's sentences wait their turn, as text.
TEST_F(SpeechDispatcher, AnotherProgramsTextIsNotCutByTheGame) {
    const std::string othersText = words(40);
    char* error = nullptr;
    SPDConnection* other = spd_open2("other", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    free(error);  // NOLINT: libspeechd hands the message over with malloc
    ASSERT_NE(other, nullptr);
    ASSERT_GE(spd_say(other, SPD_TEXT, othersText.c_str()), 0);
    server().heard().once([](const auto& lines) { return !lines.empty(); });
    SpeechDispatcherVoice voice(SpeechSetting::On, "en");
    voice.say("Marker.");
    EXPECT_EQ(server().heard().line(inEnglish("Marker.")),
              (std::vector<std::string>{"de: " + othersText, inEnglish("Marker.")}));
    spd_close(other);
}

// The rules' box opened and closed three times while the server is still saying a sentence, as fast as F1 and Return
// go: what was begun of the rules is cut short, no copy of them is read whole, and the next turn's sentence follows.
TEST_F(SpeechDispatcher, TheRulesAreReadUntilStopped) {
    const std::string rules = words(60);
    SpeechDispatcherVoice voice(SpeechSetting::On, "en");
    voice.say("Spun.");
    for (int opening = 0; opening < 3; ++opening) {
        voice.readAloud(rules);
        if (opening == 0) server().heard().once([](const auto& lines) { return lines.size() == 2; });
        voice.stopReading();
    }
    voice.say("19 coins.");
    const std::vector<std::string> heard = server().heard().line(inEnglish("19 coins."));
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), inEnglish("Spun."));
    EXPECT_EQ(heard.back(), inEnglish("19 coins."));
    for (std::size_t i = 1; i + 1 < heard.size(); ++i) {
        EXPECT_TRUE(heard[i].starts_with(inEnglish("word1"))) << heard[i];
        EXPECT_NE(heard[i], inEnglish(rules)) << "read whole";
    }
}

// A text of several lines and paragraphs reaches the server as one line, which its modules always take. (The tests'
// module says each paragraph of a message as a message of its own, a line of the heard file each.)
TEST_F(SpeechDispatcher, ATextOfSeveralLinesReachesTheServerAsOneLine) {
    SpeechDispatcherVoice voice(SpeechSetting::On, "en");
    voice.readAloud("Each turn costs a coin.\n\nWhat the answer pays:\n  1 yellow: 2 coins\n");
    voice.say("Marker.");
    EXPECT_EQ(server().heard().line(inEnglish("Marker.")),
              (std::vector<std::string>{inEnglish("Each turn costs a coin. What the answer pays: 1 yellow: 2 coins"),
                                        inEnglish("Marker.")}));
}

// As a screen reader's user expects: the server restarted, the next sentence is heard, on a new connection.
TEST_F(SpeechDispatcher, ARestartedServerIsHeardAgain) {
    SpeechDispatcherVoice voice(SpeechSetting::On, "en");
    voice.say("Before.");
    server().heard().line(inEnglish("Before."));
    server().restart();
    voice.say("After.");
    EXPECT_EQ(server().heard().line(inEnglish("After.")),
              (std::vector<std::string>{inEnglish("Before."), inEnglish("After.")}));
}

// A server that is gone is tried again at once after a success, then after waits that double up to a limit.
TEST(RetryPacing, WaitsLongerAfterEachFailureAndNotAtAllAfterASuccess) {
    using std::chrono::seconds;
    RetryPacing pacing;
    const RetryPacing::Clock::time_point start{};
    struct Step {
        seconds at;
        bool mayTry;
        bool fails;  // when tried
    };
    for (const Step& step : {Step{seconds(0), true, true}, {seconds(0), false, false}, {seconds(1), true, true},
                             {seconds(2), false, false}, {seconds(3), true, true}, {seconds(6), false, false},
                             {seconds(7), true, true}, {seconds(15), true, true}, {seconds(31), true, true},
                             {seconds(46), false, false}, {seconds(47), true, false}, {seconds(47), true, true},
                             {seconds(47), false, false}, {seconds(48), true, false}}) {
        ASSERT_EQ(pacing.mayTry(start + step.at), step.mayTry) << step.at.count() << " s";
        if (!step.mayTry) continue;
        if (step.fails)
            pacing.failed(start + step.at);
        else
            pacing.succeeded();
    }
}

// libspeechd would start the user's server from the speech thread, every signal blocked, the game's SIGPIPE ignored:
// the server the voice starts, where SPEECHD_ADDRESS names none, blocks and ignores what one started from the test's
// own thread does, nothing blocked and nothing ignored.
TEST_F(SpeechDispatcher, AServerTheVoiceStartsTakesSignalsAsADaemon) {
    const SignalMasks daemons = signalMasksOf(server().pid());
    const std::filesystem::path scratch = std::filesystem::current_path();
    std::filesystem::create_directories(scratch / "config");
    std::filesystem::create_directory_symlink(std::filesystem::path(PRIVATE_SPEECHD).parent_path() / "speechd",
                                              scratch / "config" / "speech-dispatcher");
    std::filesystem::create_directory(scratch / "run");
    std::filesystem::permissions(scratch / "run", std::filesystem::perms::owner_all);
    for (const auto& [name, value] :
         {std::pair{"HOME", scratch}, {"XDG_CONFIG_HOME", scratch / "config"}, {"XDG_RUNTIME_DIR", scratch / "run"},
          {"PLIMZO_HEARD", scratch / "started.heard"}})
        setenv(name, value.c_str(), 1);
    unsetenv("SPEECHD_ADDRESS");
    const auto before = std::signal(SIGPIPE, SIG_IGN);  // as the game's ending signals leave it
    {
        SpeechDispatcherVoice voice(SpeechSetting::On, "en");
        voice.say("Hello.");
    }
    std::signal(SIGPIPE, before);
    EXPECT_EQ(HeardFile(scratch / "started.heard").line(inEnglish("Hello.")),
              std::vector<std::string>{inEnglish("Hello.")});
    const pid_t started = serverSayingInto(scratch / "started.heard");
    ASSERT_GT(started, 0) << "no server started";
    const SignalMasks startedMasks = signalMasksOf(started);
    ::kill(started, SIGKILL);  // one that blocks SIGTERM would not end on it
    EXPECT_EQ(startedMasks, daemons);
}

TEST_F(SpeechDispatcher, AMuteServerHoldsUpNeitherTheGameNorItsClose) {
    FakeSpeechServer server(std::filesystem::current_path() / "mute.sock");
    setenv("SPEECHD_ADDRESS", server.address().c_str(), 1);
    MemorySaveStore saves;
    {
        SpeechDispatcherVoice voice(SpeechSetting::On, "en");
        voice.say("Hello.");
        ASSERT_TRUE(server.connectedWithin20s()) << "the voice must be stuck on the server for this test to mean anything";
        // Every sentence of the game is queued while the speech thread waits on the server for ever.
        EXPECT_TRUE(playScriptedGame(voice, saves));
        EXPECT_EQ(saves.line, formatSaveLine(20, 9)) << "the coins were stored";
    }  // the voice goes at once, leaving its thread to end with the test
}

TEST_F(SpeechDispatcher, OffSaysNothingAndNoServerIsNoHarm) {
    MemorySaveStore saves;
    {
        SpeechDispatcherVoice off(SpeechSetting::Off, "en");
        EXPECT_TRUE(playScriptedGame(off, saves));
    }
    {
        // What the server hears first is the next voice's, so the voice that was off said nothing.
        SpeechDispatcherVoice on(SpeechSetting::On, "en");
        on.say("Marker.");
        EXPECT_EQ(server().heard().line(inEnglish("Marker.")), (std::vector<std::string>{inEnglish("Marker.")}));
    }
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + (std::filesystem::current_path() / "nobody.sock").string()).c_str(), 1);
    SpeechDispatcherVoice nobody(SpeechSetting::On, "en");
    EXPECT_TRUE(playScriptedGame(nobody, saves));
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
}

// Where speech-dispatcher's client library is missing, a whole game plays silently and the voice says why once, on
// stderr; the server hears nothing of it (what it hears first is the next voice's).
TEST_F(SpeechDispatcher, WithoutItsLibraryTheGamePlaysSilentlyAndSaysWhyOnce) {
    MemorySaveStore saves;
    testing::internal::CaptureStderr();
    {
        SpeechDispatcherVoice voice(SpeechSetting::On, "en", SpeakerBegins::AtOnce, "libspeechd-not-there.so.2");
        EXPECT_TRUE(playScriptedGame(voice, saves));
        voice.readAloud("The rules.");
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
    EXPECT_TRUE(told.starts_with("plimzo: the game cannot speak: libspeechd-not-there.so.2: ")) << told;
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    SpeechDispatcherVoice on(SpeechSetting::On, "en");
    on.say("Marker.");
    EXPECT_EQ(server().heard().line(inEnglish("Marker.")), (std::vector<std::string>{inEnglish("Marker.")}));
}

// Followed while the voice runs: the server hears only what was said while the screen reader was on. Each sentence
// waits until the voice has asked about the one before, so that every flag is the one its sentence was asked under.
TEST_F(SpeechDispatcher, TheScreenReaderTurnedOnAndOffTurnsTheSpeechOnAndOff) {
    const PrivateSessionBus bus(std::filesystem::current_path());
    FakeAccessibilityService accessibility(bus.address());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    SpeechDispatcherVoice voice(SpeechSetting::FollowScreenReader, "en");
    struct Step {
        bool screenReader;
        const char* sentence;
    };
    int asked = 0;
    for (const Step& step : {Step{false, "Before."}, {true, "On."}, {false, "Off."}, {false, "Still off."},
                             {true, "On again."}}) {
        accessibility.setScreenReader(step.screenReader);
        voice.say(step.sentence);
        ++asked;
        ASSERT_EQ(accessibility.askedAtLeast(asked), asked) << step.sentence;
    }
    EXPECT_EQ(server().heard().line(inEnglish("On again.")),
              (std::vector<std::string>{inEnglish("On."), inEnglish("On again.")}));
}

}  // namespace
