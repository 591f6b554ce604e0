// localStorage through JavaScript: one item, "Plimzo.dat", holding the save line exactly as the desktop writes it.
#include "local_storage_store.h"

#include "language/translation.h"
#include "page/page_calls.h"

std::optional<SaveValues> LocalStorageStore::load() {
    // A new game (Play again) starts with nothing refused yet: the page's notice and the next store tell the rest.
    failure_.clear();
    if (!openStoredItem(kSaveFileName)) return std::nullopt;
    return readSaveValues([] { return nextStoredCharacter(); });
}

bool LocalStorageStore::store(std::string_view line) {
    const bool stored = writeStoredItem(kSaveFileName, line.data(), static_cast<int>(line.size())) != 0;
    failure_ = stored ? "" : translated("the browser did not let the page keep its save in the site's storage");
    return stored;
}
