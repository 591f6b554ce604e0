// The Windows save file: read safely, replaced all or nothing, and left alone when it is not the game's to replace.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "game/save_file.h"
#include "save/save_file_store.h"
#include "save/windows/windows_save_file.h"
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

// The save as every sentence about it names it: its whole path, in UTF-8.
std::string shownSave(const fs::path& folder = ".") {
    const std::u8string whole = fs::absolute(folder / kSaveFileName).lexically_normal().u8string();
    std::string shown(1, '"');
    shown.append(whole.begin(), whole.end());
    return shown + '"';
}

// The store's waits at start-up, none of them slept.
const Pause kNoWait = [](std::chrono::milliseconds) {};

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

TEST_F(WindowsSave, AReadOnlySaveIsReadToldAtStartAndLeftAsItIs) {
    const std::string old = formatSaveLine(44, 44);
    writeBytes(kSaveFileName, old);
    ASSERT_TRUE(SetFileAttributesW(L"Plimzo.dat", FILE_ATTRIBUTE_READONLY));
    SaveFileStore saves;
    EXPECT_EQ(saves.load(), (SaveValues{44, 44, SAVECHECK(44, 44)}));
    EXPECT_EQ(saves.failure(), "the coins of this session cannot be kept in " + shownSave() + ": it is read-only");
    EXPECT_FALSE(saves.store(formatSaveLine(1, 44)));
    EXPECT_EQ(bytesOf(kSaveFileName), old);
    EXPECT_EQ(saves.failure(), "the coins of this session could not be stored in " + shownSave() + ": it is read-only");
    EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"});
    SetFileAttributesW(L"Plimzo.dat", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsSave, AFolderInTheSavesPlaceIsUnreadableToldAtStartAndLeftAlone) {
    fs::create_directory(kSaveFileName);
    int waits = 0;
    SaveFileStore saves(saveFileAccess(kSaveFileName), [&waits](std::chrono::milliseconds) { ++waits; });
    EXPECT_EQ(saves.load(), std::nullopt);
    EXPECT_EQ(waits, 0) << "a folder is no save held for a moment";
    EXPECT_EQ(saves.failure(), "the coins of this session cannot be kept in " + shownSave() +
                                   ": it could not be read (a folder has its name), so it is left as it is");
    EXPECT_FALSE(saves.store(formatSaveLine(20, 0)));
    EXPECT_TRUE(fs::is_directory(kSaveFileName));
    EXPECT_NE(saves.failure().find("could not be read"), std::string::npos) << saves.failure();
}

// Another program holding the save open without sharing, as a backup or sync tool may as the game starts.
class HeldOpen {
public:
    HeldOpen() : handle_(CreateFileW(L"Plimzo.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() { letGo(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void letGo() {
        if (held()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

enum class Holder { Nobody, ForAMoment, ForGood };  // until the store's first wait, or for ever

struct StartCase {
    const char* name;
    Holder holder;                   // another program holding the save open without sharing
    int waits;                       // how often the start waits before it goes on
    bool loaded;                     // the save's coins are loaded
    const char* told = nullptr;      // the start of what the player is told at start; nothing when coins are kept
};

constexpr int kEveryTry = static_cast<int>(kSavePatience / kBetweenSaveTries);
const std::string kOld = formatSaveLine(300, 300);

TEST_F(WindowsSave, TheStartWaitsAMomentOnlyForASaveThatWouldNotOpenAndSaysWhenItGivesUp) {
    const StartCase cases[] = {
        {"a save", Holder::Nobody, 0, true},
        {"held for a moment", Holder::ForAMoment, 1, true},
        {"held for good", Holder::ForGood, kEveryTry, false, "it could not be read ("},
    };
    for (const StartCase& c : cases) {
        writeBytes(kSaveFileName, kOld);
        std::optional<HeldOpen> holder;
        if (c.holder != Holder::Nobody) {
            ASSERT_TRUE(holder.emplace().held()) << c.name;
        }
        int waits = 0;
        SaveFileStore saves(std::make_unique<WindowsSaveFile>(kSaveFileName), [&](std::chrono::milliseconds) {
            ++waits;
            if (c.holder == Holder::ForAMoment) holder->letGo();
        });

        const auto values = saves.load();
        EXPECT_EQ(waits, c.waits) << c.name;
        EXPECT_EQ(namesHere(), std::set<std::wstring>{L"Plimzo.dat"}) << c.name << ": the trial file went again";
        EXPECT_EQ(values.has_value(), c.loaded) << c.name;
        if (c.loaded) {
            EXPECT_EQ(values, parseSaveValues(kOld)) << c.name;
        }
        const std::string start = "the coins of this session cannot be kept in " + shownSave() + ": ";
        if (c.told) {
            EXPECT_EQ(saves.failure().rfind(start + c.told, 0), 0u) << c.name << ": " << saves.failure();
        } else {
            EXPECT_EQ(saves.failure(), "") << c.name;
        }
        // The close stores the coins over a save that was read and may be replaced, and leaves the others as they
        // are.
        holder.reset();
        EXPECT_EQ(saves.store(formatSaveLine(20, 300)), c.told == nullptr) << c.name;
        EXPECT_EQ(bytesOf(kSaveFileName), c.told ? kOld : formatSaveLine(20, 300)) << c.name;
    }
}

TEST_F(WindowsSave, AFolderThatTakesNoNewFileIsToldAtStart) {
    // A folder that is not there takes no file, as one the player may not write to would not.
    SaveFileStore saves(std::make_unique<WindowsSaveFile>(fs::path("Gone") / kSaveFileName), kNoWait);
    EXPECT_EQ(saves.load(), std::nullopt);
    EXPECT_EQ(saves.failure().rfind("the coins of this session cannot be kept in " + shownSave("Gone") +
                                        ": no file can be made beside it (",
                                    0),
              0u)
        << saves.failure();
    EXPECT_FALSE(saves.store(formatSaveLine(20, 0)));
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
