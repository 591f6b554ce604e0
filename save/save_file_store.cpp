// The desktop save's rules, the same on every platform: start-up's clearing, reading and patience, shut-down's refusal
// or replace, and the word on a failure.
#include "save_file_store.h"

#include <thread>

#include "language/translation.h"
#include "save_file_reading.h"
#include "text/quoted.h"

namespace {

// Why the coins of this session cannot be kept, found at start-up, as one sentence that names the save.
std::string cannotKeep(const std::string& shownName, std::string_view reason) {
    return filledIn(translated("the coins of this session cannot be kept in {1}: {2}"),
                    {quotedForSentence(shownName), reason});
}

}  // namespace

std::string cannotStore(const std::string& shownName, std::string_view reason) {
    return filledIn(translated("the coins of this session could not be stored in {1}: {2}"),
                    {quotedForSentence(shownName), reason});
}

std::optional<SaveValues> SaveFileStore::load() {
    file_->clearUnfinishedReplaces();
    SaveFileReading reading = readSaveFile(*file_);
    // A backup or sync tool may hold the save for a moment just as the game starts. Only a file that is there and
    // would not open or read waits: a normal start, and a folder in the save's place, go on at once.
    for (auto waited = std::chrono::milliseconds(0); reading.mayPass && waited < kSavePatience;
         waited += kBetweenSaveTries) {
        if (pause_) pause_(kBetweenSaveTries);
        else std::this_thread::sleep_for(kBetweenSaveTries);
        reading = readSaveFile(*file_);
    }
    unreadable_.reset();
    if (reading.state == SaveFileState::Unreadable) unreadable_ = reading.why;
    const auto lost = unreadable_ ? filledIn(translated("it could not be read ({1}), so it is left as it is"), {*unreadable_})
                                  : file_->whyNotReplaceable();
    failure_ = lost ? cannotKeep(file_->shownName(), *lost) : "";
    return reading.values;
}

bool SaveFileStore::store(std::string_view line) {
    const auto reason = unreadable_
                            ? filledIn(translated("it could not be read at start-up ({1}), so it is left as it was"),
                                       {*unreadable_})
                            : file_->replace(line);
    failure_ = reason ? cannotStore(file_->shownName(), *reason) : "";
    return failure_.empty();
}
