// The save file: its exact line, the lenient reader, the start-up fallbacks and the all-or-nothing write.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "testing/file_bytes.h"
#include "fixtures.h"
#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "save/posix/save_file_writer.h"
#include "save/save_file_reading.h"
#include "save/save_file_store.h"
#include "scratch_folder.h"
#include "game/save_file.h"

namespace {

namespace fs = std::filesystem;

void writeBytes(const char* path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder, for telling what a save left behind or removed.
std::set<std::string> namesIn(const char* folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string line(int score, int record, int check) {
    const auto number = [](int v) { return (v < 0 ? "-" : " ") + std::to_string(std::abs(v)) + " "; };
    return number(score) + number(record) + number(check) + "\r\n";
}

TEST(SaveLine, IsSignDigitsSpaceThriceThenCrLf) {
    EXPECT_EQ(formatSaveLine(7, -3).substr(0, 6), " 7 -3 ");
    EXPECT_EQ(formatSaveLine(7, -3), line(7, -3, SAVECHECK(7, -3)));
    EXPECT_EQ(formatSaveLine(20, 0), " 20  0  " + std::to_string(SAVECHECK(20, 0)) + " \r\n");
    EXPECT_EQ(formatSaveLine(0, 0), line(0, 0, SAVECHECK(0, 0)));
    EXPECT_EQ(formatSaveLine(-32768, 32767), line(-32768, 32767, SAVECHECK(-32768, 32767)));
}

TEST(SaveLine, CheckValueStaysWithin16BitsAndKeepsTheSignOfItsRemainders) {
    // The check is computed in wider arithmetic here: it must equal the 16-bit result for every extreme.
    for (int score : {-32768, -32767, -1, 0, 1, 88, 89, 32766, 32767})
        for (int record : {-32768, -32767, -1, 0, 1, 96, 97, 32766, 32767}) {
            const int wide = (record % 97) * 131 + (score % 89) * 173 + 1234;
            ASSERT_GE(wide, -32768);
            ASSERT_LE(wide, 32767);
            EXPECT_EQ(SAVECHECK(static_cast<std::int16_t>(score), static_cast<std::int16_t>(record)), wide);
        }
    EXPECT_NE(SAVECHECK(5, 0), SAVECHECK(6, 0));
    EXPECT_NE(SAVECHECK(5, 0), SAVECHECK(5, 1));
}

TEST(SaveLine, RoundTripsEveryBoundaryAndSampledPair) {
    std::vector<std::int16_t> samples{-32768, -32767, -100, -1, 0, 1, 20, 99, 32766, 32767};
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> any(-32768, 32767);
    for (int i = 0; i < 40; ++i) samples.push_back(static_cast<std::int16_t>(any(engine)));
    for (std::int16_t score : samples)
        for (std::int16_t record : samples) {
            const auto values = parseSaveValues(formatSaveLine(score, record));
            ASSERT_TRUE(values) << score << " " << record;
            EXPECT_EQ(*values, (std::array<std::int16_t, 3>{score, record, SAVECHECK(score, record)}));
        }
}

struct ReaderCase {
    const char* name;
    std::string text;
    std::optional<std::array<std::int16_t, 3>> expected;
};

TEST(SaveReader, AcceptsWhatThePlayerMightWriteAndRefusesTheRest) {
    using V = std::array<std::int16_t, 3>;
    const ReaderCase cases[] = {
        {"the writer's own line", " 5  7  9 \r\n", V{5, 7, 9}},
        {"values on three lines", "5\n7\r\n9\n", V{5, 7, 9}},
        {"comma separated", "5,7,9", V{5, 7, 9}},
        {"runs of spaces and tabs", "\t\t 5 \t ,, 7\t\t9", V{5, 7, 9}},
        {"14-character zones", " 5            -7             9 \r\n", V{5, -7, 9}},
        {"a second line is ignored", "1 2 3\r\ngarbage here", V{1, 2, 3}},
        {"text after the third value is ignored", "1 2 3 x y z", V{1, 2, 3}},
        {"leading zeros", "007 -0 00", V{7, 0, 0}},
        {"extremes", "-32768 32767 0", V{-32768, 32767, 0}},
        {"third value ends the file", "1 2 3", V{1, 2, 3}},
        {"empty file", "", std::nullopt},
        {"only two values", "20 0\r\n", std::nullopt},
        {"a letter inside a value", "2x0 0 5", std::nullopt},
        {"a letter inside the third value", "1 2 3a", std::nullopt},
        {"above 32767", "32768 0 1", std::nullopt},
        {"below -32768", "-32769 0 1", std::nullopt},
        {"a lone minus", "- 1 2 3", std::nullopt},
        {"a plus sign", "+1 2 3", std::nullopt},
        {"a decimal point", "1.0 2 3", std::nullopt},
        {"a NUL byte", std::string("1 \0 2 3", 7), std::nullopt},
        {"endless digits", std::string(100000, '9'), std::nullopt},
    };
    for (const ReaderCase& c : cases) EXPECT_EQ(parseSaveValues(c.text), c.expected) << c.name;
}

TEST_F(WithoutSaveFile, FileReaderMatchesTheTextReaderAndStopsAtTheThirdValue) {
    writeBytes("Plimzo.dat", "12 -4 77 and then a great deal of text");
    EXPECT_EQ(readSaveFile(*saveFileAccess("Plimzo.dat")).values, (std::array<std::int16_t, 3>{12, -4, 77}));
    writeBytes("Plimzo.dat", std::string(300, ' ') + "1" + std::string(300, ',') + "2 3");
    EXPECT_EQ(readSaveFile(*saveFileAccess("Plimzo.dat")).values, (std::array<std::int16_t, 3>{1, 2, 3}));
}

struct LoadCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no save file at all
    std::int16_t score, record;
};

TEST_F(WithoutSaveFile, FormLoadRestoresOrFallsBack) {
    const LoadCase cases[] = {
        {"no save file", std::nullopt, 20, 0},
        {"a genuine save", formatSaveLine(57, 90), 57, 90},
        {"a genuine save of nothing left", formatSaveLine(0, 12), 0, 12},
        {"a genuine negative save", formatSaveLine(-5, -9), -5, -9},
        {"a check that does not match", line(500, 600, SAVECHECK(500, 600) + 1), 1, 0},
        {"an empty file", "", 20, 0},
        {"only two values", " 20  0 \r\n", 20, 0},
        {"a letter inside a value", " 2O  0  1 \r\n", 20, 0},
        {"a value above 32767", " 40000  0  0 \r\n", 20, 0},
    };
    for (const LoadCase& c : cases) {
        std::remove("Plimzo.dat");
        if (c.file) writeBytes("Plimzo.dat", *c.file);
        PlayedGameWith<SaveFileStore> played;
        played.game.Form_Load();
        EXPECT_EQ(played.s.SCORE, c.score) << c.name;
        EXPECT_EQ(played.s.RECORD, c.record) << c.name;
        EXPECT_EQ(played.screen.label2, std::to_string(c.record)) << c.name;
        EXPECT_EQ(played.screen.label3, std::to_string(c.score)) << c.name;
        EXPECT_EQ(played.s.FRAMEWAIT, 50) << c.name << ": the first puzzle is made";
    }
}

TEST_F(WithoutSaveFile, HostileFilesInThePlaceOfTheSaveFallBackWithoutHanging) {
    const auto loadsFreshStake = [](const char* what) {
        PlayedGameWith<SaveFileStore> played;
        played.game.Form_Load();
        EXPECT_EQ(played.s.SCORE, 20) << what;
        EXPECT_EQ(played.s.RECORD, 0) << what;
    };
    fs::create_directory("Plimzo.dat");
    loadsFreshStake("a directory");
    fs::remove("Plimzo.dat");
    ASSERT_EQ(::mkfifo("Plimzo.dat", 0600), 0);
    loadsFreshStake("a FIFO with no writer");
    fs::remove("Plimzo.dat");
    fs::create_symlink("/dev/zero", "Plimzo.dat");
    loadsFreshStake("an endless device");
    fs::remove("Plimzo.dat");
    writeBytes("Plimzo.dat", std::string(1 << 20, '7'));
    loadsFreshStake("a megabyte of digits");
    fs::remove("Plimzo.dat");
    writeBytes("Plimzo.dat", std::string(64, '\0'));
    loadsFreshStake("NUL bytes");
}

TEST_F(WithoutSaveFile, FormUnloadWritesTheExactLineAndEndsTheProgram) {
    PlayedGameWith<SaveFileStore> played;
    played.s.SCORE = -1234;
    played.s.RECORD = 32767;
    EXPECT_TRUE(played.endsProgram([&] { played.game.Form_Unload(); }));
    EXPECT_EQ(fileBytes("Plimzo.dat"), formatSaveLine(-1234, 32767));
    EXPECT_EQ(namesIn("."), std::set<std::string>{"Plimzo.dat"}) << "no temporary file is left";

    PlayedGameWith<SaveFileStore> next;
    next.game.Form_Load();
    EXPECT_EQ(next.s.SCORE, -1234);
    EXPECT_EQ(next.s.RECORD, 32767);
}

TEST_F(WithoutSaveFile, StartUpClearsOnlyWhatAKilledSaveLeftBehind) {
    // A kill between naming the new save and renaming it over the old one leaves both; the old one is whole.
    writeBytes("Plimzo.dat", formatSaveLine(44, 55));
    writeBytes("Plimzo.dat.tmp-a1B2c3", formatSaveLine(43, 55));
    // Look-alikes that are not the game's leftovers: other kinds of file, or other names.
    writeBytes("notes.txt", "the player's notes");
    fs::create_directory("Plimzo.dat.tmp-Folder");
    ASSERT_EQ(::mkfifo("Plimzo.dat.tmp-FIFO00", 0600), 0);
    fs::create_symlink("notes.txt", "Plimzo.dat.tmp-Link00");
    writeBytes("Plimzo.dat.tmp", "a name the game no longer uses");
    writeBytes("Plimzo.dat.tmp-abc", "too short for the pattern");
    writeBytes("Plimzo.dat.tmp-a1B2c3d", "too long for the pattern");
    writeBytes("Plimzo.dat.tmp-a1B2.3", "a character outside the pattern");
    const std::set<std::string> lookAlikes = namesIn(".");

    PlayedGameWith<SaveFileStore> played;
    played.game.Form_Load();
    EXPECT_EQ(played.s.SCORE, 44);
    std::set<std::string> kept = lookAlikes;
    kept.erase("Plimzo.dat.tmp-a1B2c3");
    EXPECT_EQ(namesIn("."), kept);
    EXPECT_EQ(fileBytes("notes.txt"), "the player's notes");
}

TEST_F(WithoutSaveFile, AFailedWriteLeavesTheOldSaveByteForByte) {
    const std::string old = formatSaveLine(345, 400);
    writeBytes("Plimzo.dat", old);
    const WriteStep failsHalfWay = [](int fd, std::string_view bytes) {
        // A failing disk: part of the line lands, then the write fails. (A full one is written in place.)
        const bool halfWritten = ::write(fd, bytes.data(), bytes.size() / 2) >= 0;
        errno = EIO;
        return halfWritten && false;
    };
    EXPECT_NE(writeSaveFile("Plimzo.dat", formatSaveLine(1, 2), {.write = failsHalfWay}), std::nullopt);
    EXPECT_EQ(fileBytes("Plimzo.dat"), old);
    EXPECT_EQ(namesIn("."), std::set<std::string>{"Plimzo.dat"})
        << "no temporary file may be left to confuse a later start";

    EXPECT_EQ(writeSaveFile("Plimzo.dat", formatSaveLine(1, 2)), std::nullopt);
    EXPECT_EQ(fileBytes("Plimzo.dat"), formatSaveLine(1, 2));
}

// A save that is a link to a file not there yet (a synced folder that will hold the real save) is a missing save:
// the plain write would create the file it names, so the close does, the link staying a link.
TEST_F(WithoutSaveFile, ALinkToAFileNotThereYetIsAMissingSaveThatTheCloseCreates) {
    fs::create_directories("synced/deeper");
    fs::create_symlink("synced/chain", "Plimzo.dat");
    fs::create_symlink("deeper/real.dat", "synced/chain");  // a link to a link, relative to its own folder
    SaveFileStore saves;
    EXPECT_FALSE(saves.load());
    EXPECT_TRUE(saves.store(formatSaveLine(21, 30))) << saves.failure();
    EXPECT_EQ(fileBytes("synced/deeper/real.dat"), formatSaveLine(21, 30));
    EXPECT_TRUE(fs::is_symlink("Plimzo.dat"));
    EXPECT_EQ(namesIn("synced/deeper"), std::set<std::string>{"real.dat"}) << "no temporary file is left";

    fs::remove("Plimzo.dat");
    fs::create_symlink("no-such-folder/real.dat", "Plimzo.dat");
    SaveFileStore nowhere;
    EXPECT_FALSE(nowhere.load());
    EXPECT_FALSE(nowhere.store(formatSaveLine(21, 30)));
    EXPECT_NE(nowhere.failure().find("a link that leads nowhere"), std::string::npos) << nowhere.failure();
}

// A folder's name is anyone's to choose: the sentences that name the save show every byte of it and let none of them
// reach a terminal as a control, while the names players write in their own scripts read as they are.
TEST_F(WithoutSaveFile, TheSentencesNameTheSavesWholePathWithNoControlInIt) {
    const std::string folder = "\x1b]0;Title\x07 \xc2\x9b" "2J \xff ゲーム";
    fs::create_directories(folder + "/Plimzo.dat");  // a folder in the save's place: told at start
    SaveFileStore saves(saveFileAccess(folder + "/Plimzo.dat"));
    EXPECT_FALSE(saves.load());
    const std::string shown = fs::current_path().string() + "/\\x1b]0;Title\\x07 \\xc2\\x9b2J \\xff ゲーム/Plimzo.dat";
    EXPECT_EQ(saves.failure(), "the coins of this session cannot be kept in \"" + shown +
                                   "\": it could not be read (it is not a regular file), so it is left as it is");
}

// In the player's language the sentence and the reason inside it are both translated, the save's name where the
// translation puts it.
TEST_F(WithoutSaveFile, InJapaneseTheSentenceAndItsReasonAreBothJapanese) {
    fs::create_directories("Plimzo.dat");
    const std::vector<std::string> japanese{"ja"};
    useCatalogue(catalogueFor(japanese, kCatalogues));
    SaveFileStore saves;
    EXPECT_FALSE(saves.load());
    const std::string shown = "\"" + fs::current_path().string() + "/Plimzo.dat\"";
    EXPECT_EQ(saves.failure(), "今回のコインは" + shown + "に保存できません: 読めなかった(ふつうのファイルではありません)ので、"
                               "そのままにしてあります");
    EXPECT_FALSE(saves.store(formatSaveLine(1, 2)));
    EXPECT_EQ(saves.failure(), "今回のコインを" + shown + "に保存できませんでした: 起動時に読めなかった(ふつうのファイルでは"
                               "ありません)ので、元のままにしてあります");
    useCatalogue(nullptr);
}

TEST_F(WithoutSaveFile, AMissingDirectoryFailsCleanly) {
    EXPECT_NE(writeSaveFile("no-such-directory/Plimzo.dat", formatSaveLine(1, 1)), std::nullopt);
    EXPECT_FALSE(fs::exists("no-such-directory"));
}

}  // namespace
