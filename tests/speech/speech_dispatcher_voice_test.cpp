// Linux's voice against a fake speech-dispatcher: a scripted game's sentences arrive in order; a server that never
// answers holds up nothing; PLIMZO_SPEECH=off says nothing; no server, no sound and no harm.
#include <cstdlib>

#include "collected_voice.h"
#include "fake_speech_server.h"
#include "fixtures.h"
#include "game/save_file.h"
#include "scratch_folder.h"
#include "ui/speech/linux/speech_dispatcher_voice.h"
#include "ui/speech/sentences.h"

namespace {

// Answers 16, 48, 80; reels start at 16, 48, 144; base speeds 12; then the next puzzle.
const std::deque<double> kPuzzle{1 / 8.0, 1 / 8.0, 2 / 8.0, 2 / 8.0, 3 / 8.0, 5 / 8.0, 0.5, 0.5, 0.5};

// A game started from 2 coins (record 9), told to the voice: two holds, a spin that goes on, a release and a hold,
// a spin that runs out of coins, its reveal (nothing matches the answer) and the end. True when it ended the
// program, as it must.
bool playScriptedGame(Voice& voice, MemorySaveStore& saves) {
    HeadlessPresentation screen;
    ScriptedRandom random(kPuzzle);
    Narrator narrator(voice);
    saves.line = formatSaveLine(2, 9);
    Game game(screen, random, saves, narrator);
    screen.attach(game);
    game.Form_Load();
    game.state.ANSWER = {240, 240, 240};
    game.state.REELPOS = {144, 176, 208};
    game.Label1_Click(0);
    game.Label1_Click(1);
    screen.schedule(screen.clock + 101, {HeadlessEvent::Kind::ClickButton, 2});
    game.Command1_Click();
    game.Label1_Click(1);
    game.Label1_Click(1);
    screen.schedule(screen.clock + 101, {HeadlessEvent::Kind::ClickButton, 2});
    try {
        game.Command1_Click();
    } catch (const ProgramEnd&) {
        return true;
    }
    return false;
}

class SpeechDispatcher : public WithoutSaveFile {
protected:
    void SetUp() override {
        WithoutSaveFile::SetUp();
        socket_ = std::filesystem::current_path() / "speechd.sock";
    }
    void TearDown() override {
        unsetenv("SPEECHD_ADDRESS");
        WithoutSaveFile::TearDown();
    }
    std::filesystem::path socket_;
};

TEST_F(SpeechDispatcher, TheServerHearsAScriptedGameInOrder) {
    CollectedVoice written;
    MemorySaveStore firstSaves;
    ASSERT_TRUE(playScriptedGame(written, firstSaves));
    ASSERT_EQ(written.sentences.size(), 9u) << "start, 2 holds, a spin, a release, a hold, ran out, the reveal, the end";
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

}  // namespace
