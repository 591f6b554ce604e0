// The desktop save's rules, the same on every platform: start-up's clearing and reading, shut-down's refusal or
// replace, and the word on a failure.
#include "save_file_store.h"

namespace {

// The file's bytes one at a time, -1 from its end on; a read error ends them too, and is remembered.
class FileChars {
public:
    explicit FileChars(SaveFileReader& file) : file_(file) {}

    int operator()() {
        if (at_ == size_) {
            if (ended_) return -1;
            const auto got = file_.read(buffer_);
            failed_ = !got;
            ended_ = failed_ || *got == 0;
            if (ended_) return -1;
            size_ = *got;
            at_ = 0;
        }
        return static_cast<unsigned char>(buffer_[at_++]);
    }

    bool failed() const { return failed_; }

private:
    SaveFileReader& file_;
    char buffer_[256];
    std::size_t at_ = 0, size_ = 0;
    bool ended_ = false, failed_ = false;
};

}  // namespace

SaveFileReading readSaveFile(SaveFileAccess& file) {
    const SaveFileOpening opening = file.open();
    if (opening.found == SaveFileOpening::Found::Missing) return {SaveFileState::Missing, std::nullopt};
    if (opening.found != SaveFileOpening::Found::Opened) return {SaveFileState::Unreadable, std::nullopt};
    FileChars chars(*opening.file);
    const auto values = readSaveValues([&chars] { return chars(); });
    if (chars.failed()) return {SaveFileState::Unreadable, std::nullopt};
    return {SaveFileState::Read, values};
}

std::string cannotStore(const std::string& shownName, std::string_view reason) {
    return "the coins of this session could not be stored in \"" + shownName + "\": " + std::string(reason);
}

std::optional<SaveValues> SaveFileStore::load() {
    file_->clearUnfinishedReplaces();
    const SaveFileReading reading = readSaveFile(*file_);
    unreadable_ = reading.state == SaveFileState::Unreadable;
    return reading.values;
}

bool SaveFileStore::store(std::string_view line) {
    const std::optional<std::string> reason =
        unreadable_ ? "it could not be read at start-up, so it is left as it was" : file_->replace(line);
    failure_ = reason ? cannotStore(file_->shownName(), *reason) : "";
    return failure_.empty();
}
