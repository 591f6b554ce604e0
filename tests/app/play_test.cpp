// The run every front end shares, on the headless window: one copy per save, a game to its end with its coins stored
// or the failure told (in a box only when the player is there to read it), Play again, and the answers to what ends
// the game from outside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/play.h"
#include "game/save_file.h"
#include "save/one_copy.h"
#include "scratch_folder.h"
#include "testing/memory_save_store.h"
#include "ui/endings.h"
#include "ui/headless/headless_presentation.h"
#include "ui/tell.h"

// ---- The platform's seams, filled by the test: what the player was told, and what ends the game from outside ----

namespace {

struct Told {
    std::string sentence;
    Telling how;
    friend bool operator==(const Told&, const Told&) = default;
};

std::vector<Told> told;
EndingAnswers* endings = nullptr;  // what the run last connected the platform's endings to
std::vector<int> endAtOnceWith;    // each status the run said an ending would end the program with, in order

}  // namespace

void tell(const std::string& sentence, Telling how) { told.push_back({sentence, how}); }
void watchEndings(EndingAnswers& answers) { endings = &answers; }
void watchEndingsOnceTheWindowIsOpen() {}
void endAtOnceOnEndings(int exitStatus) { endAtOnceWith.push_back(exitStatus); }

namespace {

void PrintTo(const Told& t, std::ostream* out) {
    *out << '"' << t.sentence << "\" " << (t.how == Telling::LineAndBox ? "in a line and a box" : "in a line");
}

// One turn, from a click on the start button at the given moment; each reel is stopped in turn half a second on.
void playATurn(HeadlessPresentation& window, std::uint32_t at) {
    window.schedule(at, {HeadlessEvent::Kind::ClickStart});
    for (i16 reel = 0; reel < 3; ++reel)
        window.schedule(at + 500 + 100 * static_cast<std::uint32_t>(reel), {HeadlessEvent::Kind::ClickButton, reel});
}

// Long after every turn a test plays has ended.
constexpr std::uint32_t kLater = 60000;

// A player who plays one turn at once and closes the window later.
void oneTurnThenClose(HeadlessPresentation& window) {
    playATurn(window, 0);
    window.schedule(kLater, {HeadlessEvent::Kind::Close});
}

// Opens headless windows for the run, each played by the test's player.
class PlayedWindows final : public GameWindows {
public:
    std::unique_ptr<GameWindow> open() override {
        if (unavailable) throw WindowUnavailable("cannot open the window (SDL_Init: no display to show it on)");
        auto window = std::make_unique<HeadlessPresentation>();
        ++opened;
        open_ = window.get();
        player(*window);
        return window;
    }
    // Only ever asked while a game runs, from inside its window.
    void askToClose() override { open_->scheduleNow({HeadlessEvent::Kind::Quit}); }

    std::function<void(HeadlessPresentation&)> player = oneTurnThenClose;
    bool unavailable = false;
    int opened = 0;

private:
    HeadlessPresentation* open_ = nullptr;
};

// Each test in a folder of its own, where the run takes its one copy on "Plimzo.dat", from a save of 30 coins and a
// record of 40; one turn takes a coin and pays none.
class PlayTest : public WithoutSaveFile {
protected:
    void SetUp() override {
        WithoutSaveFile::SetUp();
        startAfresh();
    }

    // Nothing told, stored or opened yet; for each case of a table.
    void startAfresh() {
        told.clear();
        endings = nullptr;
        endAtOnceWith.clear();
        saves = MemorySaveStore();
        saves.line = formatSaveLine(30, 40);
        windows.opened = 0;
    }

    int playGames() { return play({.saves = saves, .windows = windows, .awaitPlayAgain = awaitPlayAgain}); }

    MemorySaveStore saves;
    PlayedWindows windows;
    void (*awaitPlayAgain)() = nullptr;
};

TEST_F(PlayTest, AGamePlayedToTheCloseStoresItsCoinsAndEndsWell) {
    EXPECT_EQ(playGames(), EXIT_SUCCESS);
    EXPECT_EQ(saves.line, formatSaveLine(29, 40));
    EXPECT_EQ(told, std::vector<Told>{});
    EXPECT_EQ(windows.opened, 1);
    // An ending before the game ends the program as a failure; one while Form_Load reads the save, before anything
    // has been played, and one after the game, with the stored coins, as a success.
    EXPECT_EQ(endAtOnceWith, (std::vector<int>{EXIT_FAILURE, EXIT_SUCCESS, EXIT_SUCCESS}));
}

// The player who closed the window is there to read a box; an ending from outside (a signal, a logout) must not be
// held up by one. Either way the end is a failure.
TEST_F(PlayTest, CoinsThatCannotBeStoredAreToldInABoxOnlyToAPlayerWhoClosedTheWindow) {
    struct Case {
        const char* what;
        std::function<void(HeadlessPresentation&)> player;
        Telling how;
    };
    const Case cases[] = {
        {"the player closes the window", oneTurnThenClose, Telling::LineAndBox},
        {"a signal closes it in the middle of the turn",
         [](HeadlessPresentation& window) {
             oneTurnThenClose(window);
             // Once the first reel is stopped, while the others still spin.
             window.onPump = [&window, signalled = false]() mutable {
                 if (signalled || window.clock < 550) return;
                 signalled = true;
                 endings->closeSoon();
             };
         },
         Telling::Line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        saves.refusing = true;
        windows.player = c.player;
        EXPECT_EQ(playGames(), EXIT_FAILURE);
        EXPECT_EQ(saves.line, formatSaveLine(30, 40));
        EXPECT_EQ(told, (std::vector<Told>{{MemorySaveStore::kRefused, c.how}}));
        EXPECT_EQ(endAtOnceWith, (std::vector<int>{EXIT_FAILURE, EXIT_SUCCESS, EXIT_FAILURE}));
    }
}

TEST_F(PlayTest, ASecondCopyOnTheSameSaveSaysSoAndNeverOpensItsWindow) {
    const OneCopy running(kSaveFileName);
    ASSERT_FALSE(running.takenByAnother());
    EXPECT_EQ(playGames(), EXIT_FAILURE);
    EXPECT_EQ(told, (std::vector<Told>{{"the game is already running in this folder; this copy does not start",
                                        Telling::LineAndBox}}));
    EXPECT_EQ(windows.opened, 0);
    EXPECT_EQ(saves.stores, 0);
}

TEST_F(PlayTest, WithoutAWindowThePlayerIsToldWhyAndNothingIsStored) {
    windows.unavailable = true;
    EXPECT_EQ(playGames(), EXIT_FAILURE);
    EXPECT_EQ(told, (std::vector<Told>{{"cannot open the window (SDL_Init: no display to show it on)",
                                        Telling::LineAndBox}}));
    EXPECT_EQ(saves.stores, 0);
    EXPECT_EQ(endAtOnceWith, (std::vector<int>{EXIT_FAILURE, EXIT_FAILURE}));
}

// ---- A page, which cannot close its tab: after each game it waits for Play again ----

int playAgainAsked = 0;
struct NoMoreGames {};  // the player leaves the page: the only way out of a page's run

// The player asks for one more game, then leaves. The page sleeps meanwhile, and its sleeps store the coins: of no
// game, between games.
void playAgainOnce() {
    endings->storeNow();
    if (++playAgainAsked > 1) throw NoMoreGames{};
}

TEST_F(PlayTest, PlayAgainOpensANewWindowWhoseGameLoadsWhatTheLastOneStored) {
    playAgainAsked = 0;
    awaitPlayAgain = playAgainOnce;
    EXPECT_THROW(playGames(), NoMoreGames);
    EXPECT_EQ(windows.opened, 2);
    EXPECT_EQ(saves.line, formatSaveLine(28, 40)) << "the second game's turn takes the coin after the first one's";
    EXPECT_EQ(saves.stores, 2) << "each game's close stores, and nothing between them";
    EXPECT_EQ(told, std::vector<Told>{});
}

TEST_F(PlayTest, APageSaysOnItsLineThatTheCoinsWereNotStoredAndPlaysOn) {
    playAgainAsked = 0;
    awaitPlayAgain = playAgainOnce;
    saves.refusing = true;
    EXPECT_THROW(playGames(), NoMoreGames);
    EXPECT_EQ(windows.opened, 2);
    EXPECT_EQ(told, (std::vector<Told>(2, {MemorySaveStore::kRefused, Telling::Line})));
}

// ---- Storing now, as a page does at every sleep and a session's end does once ----

// The platform storing at every pump of the window, as the page stores at every sleep; meanwhile runs first.
void storeAtEveryPump(HeadlessPresentation& window, std::function<void()> meanwhile = [] {}) {
    window.onPump = [meanwhile = std::move(meanwhile)] {
        meanwhile();
        endings->storeNow();
    };
}

TEST_F(PlayTest, StoringNowStoresOnlyCoinsThatChanged) {
    windows.player = [](HeadlessPresentation& window) {
        oneTurnThenClose(window);
        storeAtEveryPump(window);
    };
    EXPECT_EQ(playGames(), EXIT_SUCCESS);
    // The first store replaces the save read at the start, the second takes the turn's coin; the close stores last.
    EXPECT_EQ(saves.stores, 3);
    EXPECT_EQ(saves.line, formatSaveLine(29, 40));
    EXPECT_EQ(told, std::vector<Told>{});
}

TEST_F(PlayTest, AStoreRefusedAgainAndAgainIsToldOnceUntilOneSucceeds) {
    // Two turns: refused at the start and into the first turn, working for the rest of it, refused again from before
    // the second turn to the close.
    windows.player = [this](HeadlessPresentation& window) {
        playATurn(window, 0);
        playATurn(window, 10000);
        window.schedule(kLater, {HeadlessEvent::Kind::Close});
        storeAtEveryPump(window, [this, &window] { saves.refusing = window.clock < 100 || window.clock >= 5000; });
    };
    EXPECT_EQ(playGames(), EXIT_FAILURE);
    EXPECT_EQ(told, (std::vector<Told>{{MemorySaveStore::kRefused, Telling::Line},
                                       {MemorySaveStore::kRefused, Telling::Line},
                                       {MemorySaveStore::kRefused, Telling::LineAndBox}}));
    EXPECT_EQ(saves.line, formatSaveLine(29, 40)) << "the first turn's coin, stored while the store worked";
}

}  // namespace
