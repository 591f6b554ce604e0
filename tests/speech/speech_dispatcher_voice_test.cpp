// Linux's voice against a fake speech-dispatcher: a scripted game's sentences arrive in order; a server that never
// answers holds up nothing; PLIMZO_SPEECH=off says nothing; no server, no sound and no harm; the desktop's screen
// reader turned on and off on a session bus of the test's own turns the speech on and off.
#include <cstdlib>

#include "collected_voice.h"
#include "fake_speech_server.h"
#include "private_session_bus.h"
#include "scratch_folder.h"
#include "scripted_game.h"
#include "ui/speech/linux/speech_dispatcher_voice.h"

namespace {

class SpeechDispatcher : public WithoutSaveFile {
protected:
    void SetUp() override {
        WithoutSaveFile::SetUp();
        socket_ = std::filesystem::current_path() / "speechd.sock";
    }
    void TearDown() override {
        unsetenv("SPEECHD_ADDRESS");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        WithoutSaveFile::TearDown();
    }
    std::filesystem::path socket_;
};

TEST_F(SpeechDispatcher, TheServerHearsAScriptedGameInOrder) {
    CollectedVoice written;
    MemorySaveStore firstSaves;
    ASSERT_TRUE(playScriptedGame(written, firstSaves));
    ASSERT_EQ(written.sentences.size(), kScriptedSentences) << "start, 2 holds, a spin, a release, a hold, ran out, the reveal, the end";
    EXPECT_EQ(written.sentences[4], "Reel 2 free, Brown.");

    FakeSpeechServer server(socket_, FakeSpeechServer::Manner::Answers);
    setenv("SPEECHD_ADDRESS", server.address().c_str(), 1);
    MemorySaveStore saves;
    {
        SpeechDispatcherVoice voice(SpeechSetting::On);
        ASSERT_TRUE(playScriptedGame(voice, saves));
        // The headless game takes no real time: the voice is still handing the sentences over when it ends.
        EXPECT_EQ(server.heardAtLeast(written.sentences.size()), written.sentences);
    }
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
}

TEST_F(SpeechDispatcher, AMuteServerHoldsUpNeitherTheGameNorItsClose) {
    FakeSpeechServer server(socket_, FakeSpeechServer::Manner::Mute);
    setenv("SPEECHD_ADDRESS", server.address().c_str(), 1);
    MemorySaveStore saves;
    {
        SpeechDispatcherVoice voice(SpeechSetting::On);
        voice.say("Hello.");
        ASSERT_TRUE(server.connectedWithin20s()) << "the voice must be stuck on the server for this test to mean anything";
        // Every sentence of the game is queued while the speech thread waits on the server for ever.
        EXPECT_TRUE(playScriptedGame(voice, saves));
        EXPECT_EQ(saves.line, formatSaveLine(20, 9)) << "the coins were stored";
    }  // the voice goes at once, leaving its thread to end with the test
}

TEST_F(SpeechDispatcher, OffSaysNothingAndNoServerIsNoHarm) {
    FakeSpeechServer server(socket_, FakeSpeechServer::Manner::Answers);
    setenv("SPEECHD_ADDRESS", server.address().c_str(), 1);
    MemorySaveStore saves;
    {
        SpeechDispatcherVoice off(SpeechSetting::Off);
        EXPECT_TRUE(playScriptedGame(off, saves));
    }
    {
        // What the server hears first is the next voice's, so the voice that was off said nothing.
        SpeechDispatcherVoice on(SpeechSetting::On);
        on.say("Marker.");
        EXPECT_EQ(server.heardAtLeast(1), (std::vector<std::string>{"Marker."}));
    }
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + (socket_.parent_path() / "nobody.sock").string()).c_str(), 1);
    SpeechDispatcherVoice nobody(SpeechSetting::On);
    EXPECT_TRUE(playScriptedGame(nobody, saves));
    EXPECT_EQ(saves.line, formatSaveLine(20, 9));
}

// Followed while the voice runs: the server hears only what was said while the screen reader was on. Each sentence
// waits until the voice has asked about the one before, so that every flag is the one its sentence was asked under.
TEST_F(SpeechDispatcher, TheScreenReaderTurnedOnAndOffTurnsTheSpeechOnAndOff) {
    const PrivateSessionBus bus(std::filesystem::current_path());
    FakeAccessibilityService accessibility(bus.address());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    FakeSpeechServer server(socket_, FakeSpeechServer::Manner::Answers);
    setenv("SPEECHD_ADDRESS", server.address().c_str(), 1);
    SpeechDispatcherVoice voice(SpeechSetting::FollowScreenReader);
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
    EXPECT_EQ(server.heardAtLeast(2), (std::vector<std::string>{"On.", "On again."}));
}

}  // namespace
