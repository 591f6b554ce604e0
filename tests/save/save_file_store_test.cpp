// The desktops' save store's rules through their seam, on a scripted file: what each platform's file operations
// report is tested beside each platform's code (save_file_test, the Windows save's test); what the store makes of it
// is the same everywhere and tested once, here.
#include "save/save_file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save_file.h"

namespace {

using Found = SaveFileOpening::Found;

// A read of the save: the bytes it gives, or a failure in the system's words.
struct Read {
    std::string bytes;
    std::optional<std::string> failure;
};

// One opening of the save as the script has it: what is found and, when a file opens, its reads in turn.
struct Opening {
    Found found;
    std::string why;
    std::vector<Read> reads;
};

class ScriptedReader final : public SaveFileReader {
public:
    explicit ScriptedReader(std::vector<Read> reads) : reads_(reads.begin(), reads.end()) {}
    std::optional<std::size_t> read(std::span<char> buffer) override {
        if (reads_.empty()) return 0;
        Read& next = reads_.front();
        if (next.failure) {
            failure_ = *next.failure;
            return std::nullopt;
        }
        const std::size_t given = std::min(buffer.size(), next.bytes.size());
        std::copy_n(next.bytes.begin(), given, buffer.begin());
        next.bytes.erase(0, given);
        if (next.bytes.empty()) reads_.pop_front();
        return given;
    }
    const std::string& failure() const override { return failure_; }

private:
    std::deque<Read> reads_;
    std::string failure_;
};

// The file as the script says, and what the store asked of it, in order.
class ScriptedFile final : public SaveFileAccess {
public:
    ScriptedFile(std::vector<Opening> openings, std::vector<std::string>& asked)
        : openings_(openings.begin(), openings.end()), asked_(asked) {}
    std::string shownName() const override { return "/home/player/Plimzo.dat"; }
    void clearUnfinishedReplaces() override { asked_.push_back("clear"); }
    SaveFileOpening open() override {
        asked_.push_back("open");
        const Opening now = openings_.front();
        if (openings_.size() > 1) openings_.pop_front();  // the last stays as it is for every later try
        if (now.found != Found::Opened) return {now.found, now.why, nullptr};
        return {Found::Opened, "", std::make_unique<ScriptedReader>(now.reads)};
    }
    std::optional<std::string> whyNotReplaceable() override { return notReplaceable; }
    std::optional<std::string> replace(std::string_view line) override {
        asked_.push_back("replace " + std::string(line));
        return replaceFails;
    }

    std::optional<std::string> notReplaceable, replaceFails;

private:
    std::deque<Opening> openings_;
    std::vector<std::string>& asked_;
};

const std::string kSaved = formatSaveLine(57, 60);

struct LoadCase {
    const char* name;
    std::vector<Opening> openings;
    std::optional<SaveValues> values;
    int waits;                   // pauses before the store gives up or reads
    const char* failureAtStart;  // "" when the coins can be kept
};

// The store clears a killed replace's leftovers before it reads; waits only for a file that is there and would not open
// or read, and for at most its patience; and says at once when the coins of the session cannot be kept.
TEST(SaveFileStore, LoadReadsWaitsForAHeldFileAndSaysAtOnceWhenTheCoinsCannotBeKept) {
    constexpr int kAllTheWaits = static_cast<int>(kSavePatience / kBetweenSaveTries);
    const Opening saved{Found::Opened, "", {{kSaved.substr(0, 3), {}}, {kSaved.substr(3), {}}}};
    const Opening held{Found::Refused, "held by another program", {}};
    const Opening readFails{Found::Opened, "", {{" 57 ", {}}, {"", "input/output error"}}};
    const LoadCase cases[] = {
        {"no save", {{Found::Missing, "", {}}}, std::nullopt, 0, ""},
        {"a save read in pieces", {saved}, parseSaveValues(kSaved), 0, ""},
        {"a folder in its place: no wait", {{Found::NotAFile, "it is not a regular file", {}}}, std::nullopt, 0,
         "the coins of this session cannot be kept in \"/home/player/Plimzo.dat\": it could not be read (it is not a "
         "regular file), so it is left as it is"},
        {"held for two tries, then read", {held, held, saved}, parseSaveValues(kSaved), 2, ""},
        {"held for good", {held}, std::nullopt, kAllTheWaits,
         "the coins of this session cannot be kept in \"/home/player/Plimzo.dat\": it could not be read (held by "
         "another program), so it is left as it is"},
        {"a read error is never the file's end", {readFails}, std::nullopt, kAllTheWaits,
         "the coins of this session cannot be kept in \"/home/player/Plimzo.dat\": it could not be read (input/output "
         "error), so it is left as it is"},
    };
    for (const LoadCase& c : cases) {
        std::vector<std::string> asked;
        int waits = 0;
        SaveFileStore saves(std::make_unique<ScriptedFile>(c.openings, asked),
                            [&waits](std::chrono::milliseconds) { ++waits; });
        EXPECT_EQ(saves.load(), c.values) << c.name;
        EXPECT_EQ(waits, c.waits) << c.name;
        EXPECT_EQ(saves.failure(), c.failureAtStart) << c.name;
        ASSERT_FALSE(asked.empty()) << c.name;
        EXPECT_EQ(asked.front(), "clear") << c.name << ": the leftovers go before the save is read";
    }
}

// A save that could not be read is never replaced: the player's coins may still be in it. Otherwise every store
// replaces, says why when it could not, and a later store that succeeds clears the word.
TEST(SaveFileStore, StoreLeavesAnUnreadableSaveAndSaysWhyAReplaceFailed) {
    std::vector<std::string> asked;
    SaveFileStore unreadable(
        std::make_unique<ScriptedFile>(std::vector<Opening>{{Found::NotAFile, "a folder has its name", {}}}, asked),
        [](std::chrono::milliseconds) {});
    unreadable.load();
    EXPECT_FALSE(unreadable.store(formatSaveLine(1, 2)));
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const std::string& a) { return a.starts_with("replace"); }),
              0);
    EXPECT_EQ(unreadable.failure(), "the coins of this session could not be stored in \"/home/player/Plimzo.dat\": it "
                                    "could not be read at start-up (a folder has its name), so it is left as it was");

    asked.clear();
    auto file = std::make_unique<ScriptedFile>(std::vector<Opening>{{Found::Missing, "", {}}}, asked);
    ScriptedFile& scripted = *file;
    scripted.notReplaceable = "it is read-only";
    SaveFileStore saves(std::move(file), [](std::chrono::milliseconds) {});
    saves.load();
    EXPECT_EQ(saves.failure(),
              "the coins of this session cannot be kept in \"/home/player/Plimzo.dat\": it is read-only");
    scripted.replaceFails = "the disk is full";
    EXPECT_FALSE(saves.store(formatSaveLine(19, 60)));
    EXPECT_EQ(saves.failure(),
              "the coins of this session could not be stored in \"/home/player/Plimzo.dat\": the disk is full");
    scripted.replaceFails.reset();
    EXPECT_TRUE(saves.store(formatSaveLine(18, 60)));
    EXPECT_EQ(saves.failure(), "");
    EXPECT_EQ(asked, (std::vector<std::string>{"clear", "open", "replace " + formatSaveLine(19, 60),
                                               "replace " + formatSaveLine(18, 60)}));
}

}  // namespace
