// localStorage through JavaScript: one item, "Plimzo.dat", holding the save line exactly as the desktop writes it.
#include "local_storage_store.h"

#include <emscripten.h>

#include <string>

namespace {

// localStorage throws rather than answers when the browser blocks storage for the page, so every use is guarded; an
// abort raised meanwhile (ABORT) still ends the program, as it would anywhere else.
// Opens the item for reading; false when there is none or it cannot be read. The item stays in JavaScript and the
// reader takes it a character at a time, stopping where the desktop's reader stops in a file: a value of any length
// (a storage filled with junk) costs the program nothing.
// Module.plimzoSaveSeen is the line as this tab last read or stored it (null: there was none), once storage answered.
EM_JS(int, openStoredItem, (const char* key), {
    try {
        const line = localStorage.getItem(UTF8ToString(key));
        Module.plimzoSaveSeen = line;
        Module.plimzoSaveRead = { line: line === null ? '' : line, at: 0 };
        return line === null ? 0 : 1;
    } catch (error) {
        if (ABORT) throw error;
        return 0;
    }
});

// The opened item's next character for the reader, -1 at its end: ASCII as it is, any other character as 255. The
// reader takes nothing but ASCII, and stops at any other character wherever it meets it, as it stops at any byte of
// one in the desktop's file.
EM_JS(int, nextStoredCharacter, (), {
    const read = Module.plimzoSaveRead;
    if (read.at >= read.line.length) return -1;
    const code = read.line.charCodeAt(read.at++);
    return code < 128 ? code : 255;
});

// Never stores over a line another tab of the page stored since this one last read or stored it: that tab's turns
// would be lost. This tab has been overtaken and must not play on (Module.onSaveOvertaken). Every other outcome is
// told to Module.onSaveStored(line, stored), so that the page can say when the coins are not being kept.
// A program that has stopped (ABORT: an abort, or an error out of the program, which the build makes an abort) stores
// nothing, ever: it may have stopped half-way through a step, or before it had read the save.
EM_JS(int, writeStoredItem, (const char* key, const char* line), {
    if (ABORT) return 0;
    const name = UTF8ToString(key);
    const text = UTF8ToString(line);
    let stored = false;
    try {
        if ('plimzoSaveSeen' in Module && localStorage.getItem(name) !== Module.plimzoSaveSeen) {
            if (Module.onSaveOvertaken) Module.onSaveOvertaken();
            return 0;
        }
        localStorage.setItem(name, text);
        Module.plimzoSaveSeen = text;
        stored = true;
    } catch (error) {
        if (ABORT) throw error;
        // blocked or full: the line stored before stays
    }
    if (Module.onSaveStored) Module.onSaveStored(text, stored);
    return stored ? 1 : 0;
});

}  // namespace

std::optional<SaveValues> LocalStorageStore::load() {
    // A new game (Play again) starts with nothing refused yet: the page's notice and the next store tell the rest.
    failure_.clear();
    if (!openStoredItem(kSaveFileName)) return std::nullopt;
    return readSaveValues([] { return nextStoredCharacter(); });
}

bool LocalStorageStore::store(std::string_view line) {
    const bool stored = writeStoredItem(kSaveFileName, std::string(line).c_str()) != 0;
    failure_ = stored ? "" : "the browser did not let the page keep its save in the site's storage";
    return stored;
}
