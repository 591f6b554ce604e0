// The desktop's save: start-up's clearing and reading, shut-down's refusal or write, and the word on a failure.
#include "save_file_store.h"

#include "save_temporaries.h"

std::optional<SaveValues> SaveFileStore::load() {
    if (const auto target = saveTarget(path_)) discardUnfinishedSaves(*target);
    const SaveFileReading reading = examineSaveFile(path_.c_str(), read_);
    unreadable_ = reading.state == SaveFileState::Unreadable;
    return reading.values;
}

bool SaveFileStore::store(std::string_view line) {
    failure_ = unreadable_ ? cannotStore(path_, "it could not be read at start-up, so it is left as it was")
                           : writeSaveFile(path_.c_str(), line, write_).failure;
    return failure_.empty();
}
