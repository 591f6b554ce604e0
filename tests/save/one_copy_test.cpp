// One copy per save: a second hold on the same save is refused however the save is reached, and a hold ends with
// its owner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "save/one_copy.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class OneCopyTest : public WithoutSaveFile {};

TEST_F(OneCopyTest, ASecondHoldOnTheSameSaveIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<OneCopy>("Plimzo.dat");
    EXPECT_FALSE(first->takenByAnother());
    EXPECT_TRUE(OneCopy("Plimzo.dat").takenByAnother());
    EXPECT_TRUE(OneCopy("./Plimzo.dat").takenByAnother());
    first.reset();
    EXPECT_FALSE(OneCopy("Plimzo.dat").takenByAnother());
}

TEST_F(OneCopyTest, ASaveReachedThroughALinkIsTheSaveItNames) {
    fs::create_directories("home/.local/share/plimzo");
    std::ofstream("home/Plimzo.dat") << "the player's coins";
    fs::create_symlink(fs::absolute("home/Plimzo.dat"), "home/.local/share/plimzo/Plimzo.dat");
    fs::create_directory("synced");
    fs::create_symlink("../../../synced/Plimzo.dat", "home/.local/share/Plimzo.dat");  // to a file not there yet

    const OneCopy inHome("home/Plimzo.dat");
    ASSERT_FALSE(inHome.takenByAnother());
    EXPECT_TRUE(OneCopy("home/.local/share/plimzo/Plimzo.dat").takenByAnother()) << "the launcher's link to it";
    const OneCopy synced("home/.local/share/Plimzo.dat");
    EXPECT_FALSE(synced.takenByAnother()) << "a save elsewhere is another save";
    EXPECT_TRUE(OneCopy("synced/Plimzo.dat").takenByAnother());
}

}  // namespace
