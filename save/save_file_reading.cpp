// The save read a character at a time through the platform's file, by the game's own reader of its values.
#include "save_file_reading.h"

#include "game/save_file.h"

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
    SaveFileOpening opening = file.open();
    switch (opening.found) {
        case SaveFileOpening::Found::Missing: return {SaveFileState::Missing, std::nullopt, "", false};
        case SaveFileOpening::Found::NotAFile: return {SaveFileState::Unreadable, std::nullopt, opening.why, false};
        case SaveFileOpening::Found::Refused: return {SaveFileState::Unreadable, std::nullopt, opening.why, true};
        case SaveFileOpening::Found::Opened: break;
    }
    FileChars chars(*opening.file);
    const auto values = readSaveValues([&chars] { return chars(); });
    if (chars.failed()) return {SaveFileState::Unreadable, std::nullopt, opening.file->failure(), true};
    return {SaveFileState::Read, values, "", false};
}
