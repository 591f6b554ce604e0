// The Windows save file: read safely, replaced all or nothing, and left alone when it is not the game's to replace.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/save_file.h"
#include "platform/save_file_store.h"
#include "platform/windows/windows_save_file.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Opened by its wide name: the test program reads narrow names in the system's code page, not UTF-8.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::wstring> namesHere() {
    std::set<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().wstring());
    return names;
}

class WindowsSave : public WithoutSaveFile {};

TEST_F(WindowsSave, AMissingSaveLoadsNothingAndIsCreatedWithTheExactLineAndNothingBeside) {
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), std::nullopt);
    ASSERT_TRUE(saves.store(formatSaveLine(37, 120)));
    EXPECT_EQ(bytesOf(kSaveFileName), formatSaveLine(37, 120));
    EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"});
    EXPECT_TRUE(saves.failure().empty());
}

TEST_F(WindowsSave, AnExistingSaveIsReadAndReplacedWhole) {
    writeBytes(kSaveFileName, formatSaveLine(5, 900) + "and a long tail the new line must not keep");
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), (SaveValues{5, 900, SAVECHECK(5, 900)}));
    ASSERT_TRUE(saves.store(formatSaveLine(-3, 901)));
    EXPECT_EQ(bytesOf(kSaveFileName), formatSaveLine(-3, 901));
    EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"});
}

TEST_F(WindowsSave, AReadOnlySaveIsReadButLeftAsItIsAndTheFailureNamesIt) {
    const std::string old = formatSaveLine(44, 44);
    writeBytes(kSaveFileName, old);
    ASSERT_TRUE(SetFileAttributesW(L"Plimzo.dat", FILE_ATTRIBUTE_READONLY));
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), (SaveValues{44, 44, SAVECHECK(44, 44)}));
    EXPECT_FALSE(saves.store(formatSaveLine(1, 44)));
    EXPECT_EQ(bytesOf(kSaveFileName), old);
    EXPECT_NE(saves.failure().find("\"Plimzo.dat\""), std::string::npos) << saves.failure();
    EXPECT_NE(saves.failure().find("read-only"), std::string::npos) << saves.failure();
    EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"});
    SetFileAttributesW(L"Plimzo.dat", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsSave, AFolderInTheSavesPlaceIsUnreadableAndLeftAlone) {
    fs::create_directory(kSaveFileName);
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), std::nullopt);
    EXPECT_FALSE(saves.store(formatSaveLine(20, 0)));
    EXPECT_TRUE(fs::is_directory(kSaveFileName));
    EXPECT_NE(saves.failure().find("could not be read"), std::string::npos) << saves.failure();
}

TEST_F(WindowsSave, ASaveAnotherProgramHoldsExclusivelyAtStartIsUnreadableAndNotReplacedLater) {
    const std::string old = formatSaveLine(300, 300);
    writeBytes(kSaveFileName, old);
    SaveFileStore saves;
    {
        const HANDLE held = CreateFileW(L"Plimzo.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(saves.load(), std::nullopt);
        CloseHandle(held);
    }
    EXPECT_FALSE(saves.store(formatSaveLine(20, 300)));
    EXPECT_EQ(bytesOf(kSaveFileName), old);
}

TEST_F(WindowsSave, TheStartClearsOnlyRegularFilesOfTheTemporariesPattern) {
    writeBytes("Plimzo.dat.tmp-a1B2c3", " 9 9");          // a killed save's leftover
    writeBytes("Plimzo.dat.tmp-a1B2c", "x");               // too short for the pattern
    writeBytes("Plimzo.dat.tmp-a1B2c3d", "x");             // too long
    writeBytes("Other.dat.tmp-a1B2c3", "x");               // another file's
    fs::create_directory("Plimzo.dat.tmp-Folder");         // not a file
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), std::nullopt);
    EXPECT_EQ(namesHere(), (std::set<std::wstring>{L"Plimzo.dat.tmp-a1B2c", L"Plimzo.dat.tmp-a1B2c3d",
                                                   L"Other.dat.tmp-a1B2c3", L"Plimzo.dat.tmp-Folder"}));
}

TEST_F(WindowsSave, AWriteThatFailsPartWayKeepsTheOldSaveWholeAndLeavesNoTemporary) {
    const std::string old = formatSaveLine(123, 456);
    writeBytes(kSaveFileName, old);
    SaveFileStore saves(std::make_unique<WindowsSaveFile>(kSaveFileName, [](HANDLE file, std::string_view bytes) {
        DWORD wrote = 0;
        WriteFile(file, bytes.data(), 3, &wrote, nullptr);  // the disk fills after three bytes
        SetLastError(ERROR_DISK_FULL);
        return false;
    }));
    ASSERT_TRUE(saves.load());
    EXPECT_FALSE(saves.store(formatSaveLine(124, 456)));
    EXPECT_EQ(bytesOf(kSaveFileName), old);
    EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"});
    EXPECT_FALSE(saves.failure().empty());
}

TEST_F(WindowsSave, ASaveInAFolderWithAJapaneseNameIsKeptThere) {
    const fs::path folder = fs::u8path("セーブ");
    fs::create_directory(folder);
    SaveFileStore saves(std::make_unique<WindowsSaveFile>(folder / kSaveFileName));
    EXPECT_EQ(saves.load(), std::nullopt);
    ASSERT_TRUE(saves.store(formatSaveLine(20, 7))) << saves.failure();
    EXPECT_EQ(bytesOf(folder / kSaveFileName), formatSaveLine(20, 7));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
