// localStorage through JavaScript: one item, "Plimzo.dat", holding the save line exactly as the desktop writes it.
#include "local_storage_store.h"

#include <emscripten.h>

#include <string>

namespace {

// localStorage throws rather than answers when the browser blocks storage for the page, so every use is guarded.
// The item's length in UTF-8 bytes, or -1 when there is none or it cannot be read.
EM_JS(int, storedItemLength, (const char* key), {
    try {
        const line = localStorage.getItem(UTF8ToString(key));
        return line === null ? -1 : lengthBytesUTF8(line);
    } catch (error) {
        return -1;
    }
});

// Copies the item into size bytes at out, the last of them the terminating zero; false when it is gone or changed.
EM_JS(int, readStoredItem, (const char* key, char* out, int size), {
    try {
        const line = localStorage.getItem(UTF8ToString(key));
        if (line === null || lengthBytesUTF8(line) + 1 !== size) return 0;
        stringToUTF8(line, out, size);
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, writeStoredItem, (const char* key, const char* line), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(line));
        return 1;
    } catch (error) {
        return 0;
    }
});

}  // namespace

std::optional<SaveValues> LocalStorageStore::load() {
    const int length = storedItemLength(kSaveFileName);
    if (length < 0) return std::nullopt;
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    if (!readStoredItem(kSaveFileName, line.data(), length + 1)) return std::nullopt;
    line.pop_back();
    return parseSaveValues(line);
}

bool LocalStorageStore::store(std::string_view line) {
    const bool stored = writeStoredItem(kSaveFileName, std::string(line).c_str()) != 0;
    failure_ = stored ? "" : "the browser did not let the page keep its save in the site's storage";
    return stored;
}
