// Reads plimzo's command line, as Debian expects of every program: usage, version, and exit 2 for a bad argument.
#include "command_line.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "how_to_play.h"
#include "language/translation.h"
#include "text/quoted.h"
#include "text/wrapped.h"
#include "usage.h"

namespace {

// What follows the front end's part of the help, the same everywhere: the keys, as How to play says them, and the
// options.
constexpr std::size_t kHelpColumns = 79;

}  // namespace

std::string_view helpOptions() {
    return translated(
        "  -h, --help       print this help and exit\n"
        "      --version    print the version and exit\n");
}

CommandLine readCommandLine(std::span<const char* const> arguments, std::FILE* out, std::FILE* err) {
    CommandLine command;
    for (const std::string_view argument : arguments) {
        if (argument == "--from-launcher") {
            command.fromLauncher = true;
            continue;
        }
        // Whatever else comes first decides, as with most programs: help, the version, or a mistake.
        if (argument == "--help" || argument == "-h") {
            const std::string help =
                std::string(usage()) + '\n' + wrapped(keys(), kHelpColumns) + '\n' + std::string(helpOptions());
            std::fwrite(help.data(), 1, help.size(), out);
            command.exitStatus = EXIT_SUCCESS;
        } else if (argument == "--version") {
            std::fputs("plimzo " PLIMZO_VERSION "\n", out);
            command.exitStatus = EXIT_SUCCESS;
        } else {
            const std::string sentence =
                filledIn(translated("unknown argument {1}. Try 'plimzo --help'."), {quotedForSentence(argument)});
            std::fprintf(err, "plimzo: %s\n", sentence.c_str());
            command.exitStatus = 2;
        }
        break;
    }
    return command;
}
