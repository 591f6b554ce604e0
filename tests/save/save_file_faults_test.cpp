// The desktop save against what a player's folder and disk can do: read errors, links, permissions, full disks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fixtures.h"
#include "save/posix/posix_save_file.h"
#include "save/save_file_store.h"
#include "scratch_folder.h"
#include "game/save_file.h"
#include "testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;

const std::string kOldSave = formatSaveLine(345, 400);
const std::string kNewSave = formatSaveLine(344, 400);  // as long as the old one, so it fits the old one's space

void writeFile(const char* path, std::string_view bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(::chmod(path, mode), 0) << path;
}

// The store's waits at start-up, none of them slept.
const Pause kNoWait = [](std::chrono::milliseconds) {};

// The save as every sentence about it names it: its whole path.
std::string shownSave() { return "\"" + (fs::current_path() / kSaveFileName).string() + "\""; }

// ---- A read error part-way through the file ----

// One read's outcome in a scripted file: the bytes it gives, or the error it fails with.
struct ReadResult {
    std::string bytes;
    int error = 0;
};

// Reads as a disk would that gives these results in turn, then the end of the file; each open of the file (each try
// at start-up) starts the script again.
ReadStep scriptedReads(std::deque<ReadResult> script) {
    return [script](int, char* buffer, std::size_t size) mutable -> ssize_t {
        if (script.empty()) return 0;
        ReadResult next = std::move(script.front());
        script.pop_front();
        if (next.error != 0) {
            errno = next.error;
            return -1;
        }
        EXPECT_LE(next.bytes.size(), size);
        next.bytes.copy(buffer, size);
        return static_cast<ssize_t>(next.bytes.size());
    };
}

struct ReadCase {
    const char* name;
    std::deque<ReadResult> reads;
    std::int16_t score, record;  // after Form_Load, RECORD having been 7 before it
    bool keepsTheFile;           // the close leaves the file as it was rather than storing the coins
};

TEST_F(WithoutSaveFile, AReadErrorIsNeverTakenForTheEndOfTheFile) {
    std::string cutShort = kOldSave;
    cutShort.erase(cutShort.find_last_not_of(" \r\n") + 1);  // up to the check value's last digit
    const ReadCase cases[] = {
        {"an error where the check value might go on", {{cutShort}, {"", EIO}}, 20, 7, true},
        {"an error at the first read", {{"", EIO}}, 20, 7, true},
        {"an interrupted read is tried again", {{"", EINTR}, {kOldSave}}, 345, 400, false},
    };
    for (const ReadCase& c : cases) {
        writeFile("Plimzo.dat", kOldSave, 0644);
        HeadlessPresentation screen;
        ScriptedRandom random;
        SaveFileStore saves(std::make_unique<PosixSaveFile>(kSaveFileName, scriptedReads(c.reads)), kNoWait);
        Game game(screen, random, saves);
        screen.attach(game);
        game.state.RECORD = 7;
        game.Form_Load();
        EXPECT_EQ(game.state.SCORE, c.score) << c.name;
        EXPECT_EQ(game.state.RECORD, c.record) << c.name;

        testing::internal::CaptureStderr();
        EXPECT_THROW(game.Form_Unload(), ProgramEnd) << c.name;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(fileBytes("Plimzo.dat"), c.keepsTheFile ? kOldSave : formatSaveLine(c.score, c.record)) << c.name;
        EXPECT_EQ(saves.failure().empty(), !c.keepsTheFile) << c.name;
    }
}

// ---- A save that would not open or read as the game starts ----

// Another program holding the save, as Samba or an NFS server does with a lease: while it holds it, the game's open
// fails at once, and the kernel tells the holder (SIGIO), who may let go.
class Lease {
public:
    explicit Lease(const char* path)
        : oldSignal_(std::signal(SIGIO, SIG_IGN)), fd_(::open(path, O_RDONLY | O_CLOEXEC)),
          held_(fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0) {}
    ~Lease() {
        letGo();
        if (fd_ >= 0) ::close(fd_);
        std::signal(SIGIO, oldSignal_);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    bool held() const { return held_; }
    void letGo() {
        if (held_) ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        held_ = false;
    }

private:
    void (*oldSignal_)(int);
    int fd_;
    bool held_;
};

enum class Holder { Nobody, ForAMoment, ForGood };  // until the store's first wait, or for ever

struct StartCase {
    const char* name;
    void (*place)();                // what stands in the save's place
    Holder holder = Holder::Nobody;  // another program's lease on it
    bool firstReadFails = false;    // the disk fails the first read, and reads well from then on
    int waits;                      // how often the start waits before it goes on
    bool loaded;                    // the save's coins are loaded
    const char* told = nullptr;     // words of what the player is told at start; nothing when the coins are kept
};

constexpr int kEveryTry = static_cast<int>(kSavePatience / kBetweenSaveTries);

TEST_F(WithoutSaveFile, TheStartWaitsAMomentOnlyForASaveThatWouldNotOpenOrReadAndSaysWhenItGivesUp) {
    const auto oldSave = [] { writeFile("Plimzo.dat", kOldSave, 0644); };
    const StartCase cases[] = {
        {"a save", oldSave, Holder::Nobody, false, 0, true},
        {"no save", [] {}, Holder::Nobody, false, 0, false},
        {"held for a moment", oldSave, Holder::ForAMoment, false, 1, true},
        {"held for good", oldSave, Holder::ForGood, false, kEveryTry, false,
         "it could not be read (Resource temporarily unavailable), so it is left as it is"},
        {"a read error for a moment", oldSave, Holder::Nobody, true, 1, true},
        {"a folder in its place", [] { fs::create_directory("Plimzo.dat"); }, Holder::Nobody, false, 0, false,
         "it could not be read (it is not a regular file), so it is left as it is"},
    };
    for (const StartCase& c : cases) {
        fs::remove_all("Plimzo.dat");
        c.place();
        const std::string before = fs::is_regular_file("Plimzo.dat") ? fileBytes("Plimzo.dat") : "";
        std::optional<Lease> lease;
        if (c.holder != Holder::Nobody && !lease.emplace("Plimzo.dat").held())
            GTEST_SKIP() << "this file system takes no leases";
        ReadStep reads;
        if (c.firstReadFails)
            reads = [failed = std::make_shared<bool>(false)](int fd, char* buffer, std::size_t size) -> ssize_t {
                if (std::exchange(*failed, true)) return ::read(fd, buffer, size);
                errno = EIO;
                return -1;
            };
        int waits = 0;
        SaveFileStore saves(std::make_unique<PosixSaveFile>(kSaveFileName, reads), [&](std::chrono::milliseconds) {
            ++waits;
            if (c.holder == Holder::ForAMoment) lease->letGo();
        });

        const auto values = saves.load();
        EXPECT_EQ(waits, c.waits) << c.name;
        EXPECT_EQ(values.has_value(), c.loaded) << c.name;
        if (c.loaded) {
            EXPECT_EQ(values, parseSaveValues(kOldSave)) << c.name;
        }
        if (c.told) {
            EXPECT_EQ(saves.failure(), "the coins of this session cannot be kept in " + shownSave() + ": " + c.told)
                << c.name;
        } else {
            EXPECT_EQ(saves.failure(), "") << c.name;
        }
        // The close stores the coins over a save that was read, and leaves one that was not as it is.
        lease.reset();
        EXPECT_EQ(saves.store(kNewSave), c.told == nullptr) << c.name;
        if (fs::is_regular_file("Plimzo.dat")) {
            EXPECT_EQ(fileBytes("Plimzo.dat"), c.told ? before : kNewSave) << c.name;
        }
    }
}

// ---- The close's save in every kind of folder ----

// Who plays.
enum class Player {
    Anyone,    // whoever runs the tests
    Ordinary,  // a user without privileges; root runs these cases as kOrdinaryUser
    Root,      // root itself, whom permission bits do not stop; skipped for anyone else
};

constexpr uid_t kOrdinaryUser = 65534;  // "nobody"

// Runs what follows as the case's player until it goes out of scope; as root, an ordinary player's cases change
// only the effective user, so that root can take its place again to look at the result and clear up.
class PlayingAs {
public:
    explicit PlayingAs(bool dropRoot) : asked_(dropRoot), dropped_(dropRoot && ::seteuid(kOrdinaryUser) == 0) {}
    ~PlayingAs() {
        if (dropped_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    PlayingAs(const PlayingAs&) = delete;
    PlayingAs& operator=(const PlayingAs&) = delete;

    // This system would not let root act as the ordinary user.
    bool refused() const { return asked_ && !dropped_; }

private:
    bool asked_, dropped_;
};

// What becomes of the save.
enum class Save {
    Replaced,        // a new file with the line takes the old one's place: store() succeeds
    WrittenInPlace,  // the line goes into the old file itself: store() succeeds
    Kept,            // the old save stays as it was: load() says so at once, and store() fails and says why
};

struct StoreCase {
    const char* name;
    Player player;
    void (*setUp)();                // builds the folder, as the player, beside the neighbours below
    void (*rootsPart)() = nullptr;  // what only root can add to it; the case is skipped for anyone else
    SaveWriteSteps steps{};         // what the disk does
    Save save = Save::Replaced;
    const char* reason = nullptr;   // when kept: words the reason must hold
    const char* savedIn = nullptr;  // the regular file that takes the line or keeps the old save's bytes
    mode_t mode = 0;                // the permissions savedIn has afterwards
    bool waits = false;             // the start tries the save again for a while: a file that would not open
};

// Names the case in the test's name and messages.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

// A disk with no free block: a write may only overwrite bytes the file already has.
bool fullDisk(int fd, std::string_view bytes) {
    struct stat info {};
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &info) != 0 || at < 0) return false;
    if (at + static_cast<off_t>(bytes.size()) > info.st_size) {
        errno = ENOSPC;
        return false;
    }
    return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Where no /proc is mounted, an unnamed file cannot be linked into its folder.
const SaveWriteSteps kNoProc{.write = {}, .openFilesFolder = "/no-proc/self/fd/"};

void makeFolderReadOnly() { ASSERT_EQ(::chmod(".", 0555), 0); }

const StoreCase kCases[] = {
    {.name = "PrivateSaveStaysPrivate",
     .player = Player::Anyone,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0600); },
     .savedIn = "Plimzo.dat",
     .mode = 0600},
    {.name = "LinkStaysALinkAndItsFileTakesTheLine",
     .player = Player::Anyone,
     .setUp =
         [] {
             fs::create_directory("elsewhere");
             writeFile("elsewhere/real.dat", kOldSave, 0640);
             fs::create_symlink("elsewhere/real.dat", "Plimzo.dat");
         },
     .savedIn = "elsewhere/real.dat",
     .mode = 0640},
    {.name = "ReadOnlyFolderWritesTheSaveInPlace",
     .player = Player::Ordinary,
     .setUp =
         [] {
             writeFile("Plimzo.dat", kOldSave, 0600);
             makeFolderReadOnly();
         },
     .save = Save::WrittenInPlace,
     .savedIn = "Plimzo.dat",
     .mode = 0600},
    {.name = "FullDiskWritesTheSaveInPlace",
     .player = Player::Anyone,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0644); },
     .steps = {.write = fullDisk},
     .save = Save::WrittenInPlace,
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "NoProcUsesANamedTemporaryFileAndLeavesAFifoOfTheOldNameAlone",
     .player = Player::Anyone,
     .setUp =
         [] {
             writeFile("Plimzo.dat", kOldSave, 0644);
             ASSERT_EQ(::mkfifo("Plimzo.dat.tmp", 0600), 0);
         },
     .steps = kNoProc,
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "NoProcLeavesAHardLinkOfTheOldNameAlone",
     .player = Player::Anyone,
     .setUp =
         [] {
             writeFile("Plimzo.dat", kOldSave, 0644);
             fs::create_hard_link("notes.txt", "Plimzo.dat.tmp");
         },
     .steps = kNoProc,
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "FolderOfTheOldTemporaryNameDoesNotStopTheSave",
     .player = Player::Anyone,
     .setUp =
         [] {
             writeFile("Plimzo.dat", kOldSave, 0644);
             fs::create_directory("Plimzo.dat.tmp");
         },
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "BadLineIsReplaced",
     .player = Player::Anyone,
     .setUp = [] { writeFile("Plimzo.dat", "not a save\r\n", 0644); },
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "WriteProtectedSaveIsLeftAsItIs",
     .player = Player::Ordinary,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0444); },
     .save = Save::Kept,
     .reason = "write-protected",
     .savedIn = "Plimzo.dat",
     .mode = 0444},
    {.name = "WriteProtectedSaveIsLeftAsItIsByRoot",
     .player = Player::Root,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0444); },
     .save = Save::Kept,
     .reason = "write-protected",
     .savedIn = "Plimzo.dat",
     .mode = 0444},
    {.name = "SomeoneElsesSaveIsLeftAsItIs",
     .player = Player::Ordinary,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0644); },
     .rootsPart = [] { ASSERT_EQ(::chown("Plimzo.dat", 0, 0), 0); },
     .save = Save::Kept,
     .reason = "write-protected",
     .savedIn = "Plimzo.dat",
     .mode = 0644},
    {.name = "UnreadableSaveIsNotReplaced",
     .player = Player::Ordinary,
     .setUp = [] { writeFile("Plimzo.dat", kOldSave, 0); },
     .save = Save::Kept,
     .reason = "could not be read",
     .savedIn = "Plimzo.dat",
     .mode = 0,
     .waits = true},
    {.name = "FolderInTheSavesPlaceIsNotReplaced",
     .player = Player::Anyone,
     .setUp = [] { fs::create_directory("Plimzo.dat"); },
     .save = Save::Kept,
     .reason = "could not be read"},
    {.name = "FifoInTheSavesPlaceIsNotReplaced",
     .player = Player::Anyone,
     .setUp = [] { ASSERT_EQ(::mkfifo("Plimzo.dat", 0600), 0); },
     .save = Save::Kept,
     .reason = "could not be read"},
    {.name = "DeviceInTheSavesPlaceIsNotReplaced",
     .player = Player::Anyone,
     .setUp = [] { fs::create_symlink("/dev/null", "Plimzo.dat"); },
     .save = Save::Kept,
     .reason = "could not be read"},
    {.name = "ReadOnlyFolderWithoutASaveSaysWhy",
     .player = Player::Ordinary,
     .setUp = makeFolderReadOnly,
     .save = Save::Kept,
     .reason = "Permission denied"},
};

struct stat statusOf(const char* path) {
    struct stat info {};
    EXPECT_EQ(::stat(path, &info), 0) << path;
    return info;
}
ino_t inodeOf(const char* path) { return statusOf(path).st_ino; }
mode_t modeOf(const char* path) { return statusOf(path).st_mode & 07777; }

std::string octal(mode_t mode) {
    std::ostringstream out;
    out << '0' << std::oct << mode;
    return out.str();
}

// What a folder holds, below it too, links not followed: each path's kind, and a regular file's bytes or a link's
// target. The save's own file is listed by kind only: its bytes and mode are checked on their own.
std::map<std::string, std::string> folderContents(const char* savedIn) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        const std::string path = entry.path().lexically_relative(".").string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) contents[path] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_directory(status)) contents[path] = "folder";
        else if (fs::is_fifo(status)) contents[path] = "fifo";
        else contents[path] = savedIn && path == savedIn ? "the save" : "file: " + fileBytes(path.c_str());
    }
    return contents;
}

class SaveFileFaults : public WithoutSaveFile, public ::testing::WithParamInterface<StoreCase> {
protected:
    void TearDown() override {
        fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);  // a read-only folder must still go
        WithoutSaveFile::TearDown();
    }
};

TEST_P(SaveFileFaults, TheCloseStoresWhatThePlainWriteWouldAndNeverLosesMore) {
    const StoreCase& c = GetParam();
    const bool root = ::geteuid() == 0;
    if (c.player == Player::Root && !root) GTEST_SKIP() << "only root can play this case";
    if (c.rootsPart && !root) GTEST_SKIP() << "only root can give the save to another user";
    const bool asOrdinaryUser = c.player == Player::Ordinary && root;
    if (asOrdinaryUser) {
        ASSERT_EQ(::chown(".", kOrdinaryUser, static_cast<gid_t>(-1)), 0);
    }

    {
        PlayingAs player(asOrdinaryUser);
        if (player.refused()) GTEST_SKIP() << "root cannot act as user " << kOrdinaryUser << " here";
        // Every case's neighbours: the player's own file, and names like the game's leftovers that are not files.
        writeFile("notes.txt", "the player's notes", 0644);
        fs::create_directory("Plimzo.dat.tmp-Folder");
        ASSERT_EQ(::mkfifo("Plimzo.dat.tmp-FIFO00", 0600), 0);
        fs::create_symlink("notes.txt", "Plimzo.dat.tmp-Link00");
        writeFile("Plimzo.dat.tmp-abc", "not of the pattern", 0644);
        c.setUp();
    }
    if (c.rootsPart) c.rootsPart();
    const auto before = folderContents(c.savedIn);
    const ino_t oldFile = c.savedIn ? inodeOf(c.savedIn) : 0;

    int waits = 0;
    SaveFileStore saves(std::make_unique<PosixSaveFile>(kSaveFileName, ReadStep{}, c.steps),
                        [&waits](std::chrono::milliseconds) { ++waits; });
    bool stored;
    std::string atStart;
    testing::internal::CaptureStderr();
    {
        PlayingAs player(asOrdinaryUser);
        saves.load();
        atStart = saves.failure();
        stored = saves.store(kNewSave);
    }
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(stored, c.save != Save::Kept);
    EXPECT_EQ(told, "") << "the store says why only through failure(); the program tells the player";
    EXPECT_EQ(waits, c.waits ? kEveryTry : 0);
    if (c.save != Save::Kept) {
        EXPECT_EQ(atStart, "") << "coins that can be kept are not said to be lost";
        EXPECT_EQ(saves.failure(), "");
    } else {
        // Known at start, so that the player learns it before playing; and said again when the close cannot store.
        EXPECT_EQ(atStart.rfind("the coins of this session cannot be kept in " + shownSave() + ": ", 0), 0u)
            << atStart;
        EXPECT_NE(atStart.find(c.reason), std::string::npos) << atStart;
        EXPECT_EQ(saves.failure().rfind("the coins of this session could not be stored in " + shownSave() + ": ", 0),
                  0u)
            << saves.failure();
        EXPECT_NE(saves.failure().find(c.reason), std::string::npos) << saves.failure();
    }
    EXPECT_EQ(folderContents(c.savedIn), before) << "nothing left behind, removed, replaced or followed";
    if (c.savedIn) {
        EXPECT_EQ(inodeOf(c.savedIn) != oldFile, c.save == Save::Replaced) << "a new file, or the old one";
        EXPECT_EQ(octal(modeOf(c.savedIn)), octal(c.mode));
        fs::permissions(c.savedIn, fs::perms::owner_read, fs::perm_options::add);  // its mode is checked: look in
        EXPECT_EQ(fileBytes(c.savedIn), c.save == Save::Kept ? kOldSave : kNewSave);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveFileFaults, ::testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoreCase>& row) { return std::string(row.param.name); });

}  // namespace
