// The launcher's save folder in a scratch home: where it is, that it is made and entered, and that an older save in
// the home folder is copied in once without ever replacing a save already there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/linux/launcher_home.h"
#include "captured_stream.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class LauncherHome : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "launcher_home_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        home_ = scratch_ / "home";
        fs::create_directory(home_);
        started_in_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(started_in_);
        fs::remove_all(scratch_);
    }

    // A launcher start with XDG_DATA_HOME unset: the folder is home/.local/share/plimzo.
    std::optional<std::string> start() {
        return enterLauncherHome(*launcherHome(nullptr, home_.c_str()), home_, warnings_.file());
    }
    fs::path folder() const { return home_ / ".local/share/plimzo"; }

    fs::path scratch_, home_, started_in_;
    CapturedStream warnings_;
};

TEST_F(LauncherHome, IsUnderXdgDataHomeWhenThatIsAbsoluteElseUnderTheHomeFolder) {
    EXPECT_EQ(launcherHome("/data", "/home/p"), fs::path("/data/plimzo"));
    EXPECT_EQ(launcherHome("/data/", "/home/p"), fs::path("/data/plimzo"));
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"})
        EXPECT_EQ(launcherHome(ignored, "/home/p"), fs::path("/home/p/.local/share/plimzo"));
    EXPECT_FALSE(launcherHome(nullptr, nullptr));
    EXPECT_FALSE(launcherHome("", "not/absolute"));
}

TEST_F(LauncherHome, AFirstStartMakesTheFoldersPrivateAndEntersThem) {
    EXPECT_FALSE(start());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder()));
    for (const fs::path& made : {home_ / ".local", home_ / ".local/share", folder()}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(fs::exists(folder() / "Plimzo.dat"));  // nothing to copy: the game starts afresh
    EXPECT_EQ(warnings_.text(), "");
}

TEST_F(LauncherHome, AnOlderSaveInTheHomeFolderIsCopiedInOnceAndStays) {
    write(home_ / "Plimzo.dat", "57\r\n300\r\n4\r\n");
    EXPECT_FALSE(start());
    EXPECT_EQ(contents(folder() / "Plimzo.dat"), "57\r\n300\r\n4\r\n");
    EXPECT_EQ(contents(home_ / "Plimzo.dat"), "57\r\n300\r\n4\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);  // no half copy left

    // The game plays on in the folder; the old file never comes back over the newer save.
    write(folder() / "Plimzo.dat", "12\r\n300\r\n9\r\n");
    fs::current_path(started_in_);
    EXPECT_FALSE(start());
    EXPECT_EQ(contents(folder() / "Plimzo.dat"), "12\r\n300\r\n9\r\n");
    EXPECT_EQ(warnings_.text(), "");
}

TEST_F(LauncherHome, AFolderThatCannotBeMadeOrEnteredIsReportedAndTheDirectoryStays) {
    fs::create_directories(home_ / ".local");
    write(home_ / ".local/share", "a file where the folder should be");
    const std::optional<std::string> failure = start();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find((home_ / ".local/share").string()), std::string::npos) << *failure;
    EXPECT_TRUE(fs::equivalent(fs::current_path(), started_in_));
}

}  // namespace
