// The launcher's save folder in a scratch home: where it is, that it is made and entered without making anything
// outside the data folder, and that an older save in the home folder is brought in once, as the game would load it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/linux/launcher_home.h"
#include "game/save_file.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string, so
// comparing with an expected save also catches a missing copy.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of this statement, before the
// caller reads or starts the launcher on the file.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Turns a refusal into its sentence and any accepted place into an empty string, so the refusals
// below compare as plain text.
std::string whyNot(const char* xdgDataHome, const char* home) {
    const auto where = launcherHome(xdgDataHome, home);
    return std::holds_alternative<std::string>(where) ? std::get<std::string>(where) : "";
}

// Each test gets a new scratch folder holding an empty home folder, and keeps the working folder
// it started in, because entering the launcher's folder changes the process's working folder.
class LauncherHomeTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs the writable buffer of a
        // std::string rather than a path's own string.
        std::string pattern = (fs::temp_directory_path() / "launcher_home_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        home_ = scratch_ / "home";
        fs::create_directory(home_);
        started_in_ = fs::current_path();
    }
    void TearDown() override {
        // The working folder is restored before the scratch tree is removed, so the process is
        // never left inside a deleted folder for the next test.
        fs::current_path(started_in_);
        fs::remove_all(scratch_);
    }

    // A launcher start, with XDG_DATA_HOME unset (the folder is home/.local/share/plimzo) or set.
    LauncherEntry start(const char* xdgDataHome = nullptr) {
        // Every start begins from the same working folder, as a fresh launch would, rather than
        // from inside the folder an earlier start entered.
        fs::current_path(started_in_);
        // std::get throws if launcherHome refused the home; every home these tests pass is
        // absolute, so a throw here means the place was wrongly refused.
        return enterLauncherHome(std::get<LauncherHome>(launcherHome(xdgDataHome, home_.c_str())), home_);
    }
    // The place expected when XDG_DATA_HOME is unset; tests that set it compare with their own
    // path instead.
    fs::path folder() const { return home_ / ".local/share/plimzo"; }

    fs::path scratch_, home_, started_in_;
};

TEST_F(LauncherHomeTest, IsUnderXdgDataHomeWhenThatIsAbsoluteElseUnderTheHomeFolder) {
    const auto place = [](const char* xdg, const char* home) { return std::get<LauncherHome>(launcherHome(xdg, home)); };
    EXPECT_EQ(place("/data", "/home/p").folder, fs::path("/data/plimzo"));
    // A trailing slash must give the same folder, not "/data//plimzo".
    EXPECT_EQ(place("/data/", "/home/p").folder, fs::path("/data/plimzo"));
    EXPECT_EQ(place("/data", "/home/p").makeFrom, fs::path("/")) << "only XDG_DATA_HOME itself may be made";
    // A null, empty or relative XDG_DATA_HOME is ignored and the home folder is used, with the
    // home itself as the highest folder that must already exist.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        EXPECT_EQ(place(ignored, "/home/p").folder, fs::path("/home/p/.local/share/plimzo"));
        EXPECT_EQ(place(ignored, "/home/p").makeFrom, fs::path("/home/p"));
    }
}

TEST_F(LauncherHomeTest, AHomeThatGivesNoFolderIsToldForWhatItIs) {
    EXPECT_EQ(whyNot(nullptr, nullptr), "HOME is not set, so there is no folder to keep the save in");
    EXPECT_EQ(whyNot("", ""), "HOME is empty, so there is no folder to keep the save in");
    EXPECT_EQ(whyNot("relative", "home/p"),
              "HOME is not an absolute path (\"home/p\"), so there is no folder to keep the save in");
    // Controls in HOME come back written as \xNN inside the quotes, so the sentence prints as
    // text.
    EXPECT_EQ(whyNot(nullptr, "\x1b]0;owned\a"),
              "HOME is not an absolute path (\"\\x1b]0;owned\\x07\"), so there is no folder to keep the save in")
        << "no escape sequence reaches the terminal";
}

// A folder's name is anyone's to choose: each sentence that names one quotes it with controls and bytes that are not
// UTF-8 written as \xNN, so that none reaches the terminal as an escape sequence or drops out of the box, and keeps
// the accents of a folder named in French.
TEST_F(LauncherHomeTest, EverySentenceQuotesTheFolderItNamesWithItsControlsWrittenOut) {
    // The name mixes controls, a byte that is not valid UTF-8 and accented UTF-8; shown is the
    // same name as every sentence must quote it.
    const std::string strange = "A\x1b]0;PWNED\a\x1b[2J \xff Jeux vidéo";
    const std::string shown = "A\\x1b]0;PWNED\\x07\\x1b[2J \\xff Jeux vidéo";
    const fs::path home = scratch_ / strange;
    // One string per start: the failure if any, else the note about the older save, else "nothing
    // said"; an empty XDG_DATA_HOME is passed as unset.
    const auto sentence = [&](const std::string& xdgDataHome) -> std::string {
        fs::current_path(started_in_);
        const auto where = launcherHome(xdgDataHome.empty() ? nullptr : xdgDataHome.c_str(), home.c_str());
        const LauncherEntry entry = enterLauncherHome(std::get<LauncherHome>(where), home);
        return entry.failure.value_or(entry.oldSaveLeft.value_or("nothing said"));
    };
    // A path below the home folder as the sentences show it.
    const auto below = [&](const std::string& path) { return '"' + scratch_.string() + "/" + shown + path + '"'; };
    // 300 bytes is longer than the 255 that NAME_MAX allows for one name on Linux.
    const std::string longName(300, 'x');

    // The home folder itself does not exist yet and is never made, so making .local below it fails
    // with ENOENT.
    EXPECT_EQ(sentence(""), "cannot create " + below("/.local") + ": No such file or directory")
        << "the home folder is not there";
    // The too-long name is reported with the whole folder for the save quoted, including the added
    // plimzo.
    EXPECT_EQ(sentence((home / longName).string()),
              "the folder for the save, " + below("/" + longName + "/plimzo") + ", has too long a name");
    fs::create_directory(home);
    // With the home now present, a FIFO in place of the older save makes the start succeed but
    // leave the save behind with a note.
    ASSERT_EQ(::mkfifo((home / "Plimzo.dat").c_str(), 0600), 0);  // unreadable even for root
    EXPECT_EQ(sentence(""), "the older save " + below("/Plimzo.dat") +
                                " could not be read, so this game starts afresh; the next start tries again");
}

TEST_F(LauncherHomeTest, AFirstStartMakesTheFoldersPrivateAndEntersThem) {
    const LauncherEntry entry = start();
    EXPECT_FALSE(entry.failure);
    EXPECT_FALSE(entry.oldSaveLeft);
    // equivalent rather than == because the current path may come back in another spelling of the
    // same folder.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder()));
    // The 0777 mask drops the file-type bits, so only the permissions are compared; each of the
    // three folders made must be private.
    for (const fs::path& made : {home_ / ".local", home_ / ".local/share", folder()}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(fs::exists(folder() / "Plimzo.dat"));  // nothing to copy: the game starts afresh
}

TEST_F(LauncherHomeTest, NothingIsMadeOutsideTheDataFolderNorForANameTooLong) {
    const struct {
        const char* what;
        std::string xdgDataHome;
        const char* reason;
    } cases[] = {
        {"a data folder whose parent is missing", (scratch_ / "a/b/c/data").string(), "cannot create"},
        {"a name too long", (scratch_ / "d" / std::string(300, 'x') / "e").string(), "too long"},
        {"a path too long", scratch_.string() + "/f" + [] {
             // 40 names of 200 bytes, over 8000 bytes in all: each name is under 255, so only the
             // length of the whole path (PATH_MAX is 4096 on Linux) can be refused.
             std::string deep;
             for (int i = 0; i < 40; ++i) deep += "/" + std::string(200, 'y');
             return deep;
         }(), "too long"},
        {"a file where the data folder should be", (scratch_ / "file").string(), "Not a directory"},
    };
    // Written after the table is built; from here the scratch folder holds exactly home and this
    // file, which is the 2 counted below.
    write(scratch_ / "file", "a file where the folder should be");
    for (const auto& c : cases) {
        const LauncherEntry entry = start(c.xdgDataHome.c_str());
        ASSERT_TRUE(entry.failure) << c.what;
        EXPECT_NE(entry.failure->find(c.reason), std::string::npos) << c.what << ": " << *entry.failure;
        // A failed start leaves the working folder where it was.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), started_in_)) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch_), fs::directory_iterator()), 2)
            << c.what << ": nothing made beside home and the file";
    }
}

TEST_F(LauncherHomeTest, AnOlderSaveIsBroughtInOnceAsTheGameWouldLoadItAndStays) {
    const struct {
        const char* what;
        std::string old, copied;
    } cases[] = {
        {"a genuine save", formatSaveLine(57, 300), formatSaveLine(57, 300)},
        {"a save written by hand in another layout", "57, " + std::to_string(300) + ",\t" +
                                                         std::to_string(SAVECHECK(57, 300)) + "\n",
         formatSaveLine(57, 300)},
        {"an edited save, which costs the coins and the record", "99 300 4\r\n", formatSaveLine(1, 0)},
    };
    for (const auto& c : cases) {
        // Removing .local makes each case a first start with no launcher folder.
        fs::remove_all(home_ / ".local");
        write(home_ / "Plimzo.dat", c.old);
        const LauncherEntry entry = start();
        EXPECT_FALSE(entry.failure || entry.oldSaveLeft) << c.what;
        EXPECT_EQ(contents(folder() / "Plimzo.dat"), c.copied) << c.what;
        // The older save in the home folder is copied, never moved or rewritten.
        EXPECT_EQ(contents(home_ / "Plimzo.dat"), c.old) << c.what;

        // The game plays on in the folder: the old save never comes back, not over a newer save nor after the
        // launcher's save is deleted.
        write(folder() / "Plimzo.dat", formatSaveLine(12, 300));
        // A save already in the folder is kept over the older one in the home folder.
        EXPECT_FALSE(start().oldSaveLeft);
        EXPECT_EQ(contents(folder() / "Plimzo.dat"), formatSaveLine(12, 300)) << c.what;
        fs::remove(folder() / "Plimzo.dat");
        // Even with the folder's save deleted, the older save is not copied in a second time.
        EXPECT_FALSE(start().oldSaveLeft);
        EXPECT_FALSE(fs::exists(folder() / "Plimzo.dat")) << c.what;
    }
}

TEST_F(LauncherHomeTest, AnOldSaveThatCannotBeReadIsToldAndTriedAgainNextStart) {
    // A FIFO cannot be read as a save; the launcher reports it and copies nothing.
    ASSERT_EQ(::mkfifo((home_ / "Plimzo.dat").c_str(), 0600), 0);  // unreadable even for root
    const LauncherEntry entry = start();
    EXPECT_FALSE(entry.failure);
    ASSERT_TRUE(entry.oldSaveLeft);
    EXPECT_NE(entry.oldSaveLeft->find((home_ / "Plimzo.dat").string()), std::string::npos) << *entry.oldSaveLeft;
    EXPECT_FALSE(fs::exists(folder() / "Plimzo.dat"));

    // Once a readable save replaces it, the next start brings it in: a failed read does not count
    // as the one copy.
    fs::remove(home_ / "Plimzo.dat");
    write(home_ / "Plimzo.dat", formatSaveLine(33, 44));
    EXPECT_FALSE(start().oldSaveLeft);
    EXPECT_EQ(contents(folder() / "Plimzo.dat"), formatSaveLine(33, 44)) << "the next start brought it in";
}

TEST_F(LauncherHomeTest, AHugeOldSaveIsReadOnlyAsFarAsItsValues) {
    write(home_ / "Plimzo.dat", formatSaveLine(7, 8));
    // 2ull << 30 is 2147483648 bytes of zeros after the line; the copy must hold only the
    // formatted line, without the zeros.
    fs::resize_file(home_ / "Plimzo.dat", 2ull << 30);  // sparse: two gigabytes that take no disk
    EXPECT_FALSE(start().oldSaveLeft);
    EXPECT_EQ(contents(folder() / "Plimzo.dat"), formatSaveLine(7, 8));
}

}  // namespace
