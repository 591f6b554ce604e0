// Fuzzes the save reader: any bytes must neither crash nor hang it, and the file reader must agree with it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/save_file.h"
#include "save/save_file_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = parseSaveValues(text);

    // Whatever three values a file gives, the game's own line for them must read back the same.
    if (values) {
        const auto [score, record, check] = *values;
        const auto again = parseSaveValues(formatSaveLine(score, record));
        if (!again || (*again)[0] != score || (*again)[1] != record || (*again)[2] != SAVECHECK(score, record))
            std::abort();
    }

    // The same bytes read from a file give the same answer.
    const int fd = ::memfd_create("save", 0);
    if (fd < 0) return 0;
    if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        if (readSaveFile(*saveFileAccess(path)).values != values) std::abort();
    }
    ::close(fd);
    return 0;
}
