// Prints the exact save line the game stores for the given coins, for the end-to-end scripts.
// Usage: save_line SCORE RECORD. It calls the game's own formatSaveLine, so no script works out the check value.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "game/save_file.h"

namespace {

bool parse(std::string_view text, std::int16_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::int16_t score = 0, record = 0;
    if (argc != 3 || !parse(argv[1], score) || !parse(argv[2], record)) {
        std::fprintf(stderr, "usage: save_line SCORE RECORD (each -32768 to 32767)\n");
        return 2;
    }
    const std::string line = formatSaveLine(score, record);
    std::fwrite(line.data(), 1, line.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
