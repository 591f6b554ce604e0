// One copy per save on Windows: a second hold is refused until the first ends, and the folder is the same folder
// however its name is spelled.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "save/one_copy.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class WindowsOneCopy : public WithoutSaveFile {};

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST_F(WindowsOneCopy, ASecondHoldIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<OneCopy>("Plimzo.dat");
    EXPECT_FALSE(first->takenByAnother());
    EXPECT_TRUE(OneCopy("Plimzo.dat").takenByAnother());
    first.reset();
    EXPECT_FALSE(OneCopy("Plimzo.dat").takenByAnother());
}

TEST_F(WindowsOneCopy, AnotherSpellingOfTheSameFolderIsTheSameSave) {
    fs::create_directory("Saves");
    const OneCopy held("Saves/Plimzo.dat");
    ASSERT_FALSE(held.takenByAnother());
    const std::string full = (fs::current_path() / "Saves" / "Plimzo.dat").string();
    EXPECT_TRUE(OneCopy(full.c_str()).takenByAnother()) << "the full path";
    EXPECT_TRUE(OneCopy(upper(full).c_str()).takenByAnother()) << "in capitals, as NTFS compares names";
    EXPECT_TRUE(OneCopy("saves\\PLIMZO.DAT").takenByAnother()) << "backslashes and capitals";
    EXPECT_TRUE(OneCopy("Saves/../Saves/Plimzo.dat").takenByAnother()) << "a way round";
    EXPECT_FALSE(OneCopy("Plimzo.dat").takenByAnother()) << "the folder above is another folder";
}

}  // namespace
