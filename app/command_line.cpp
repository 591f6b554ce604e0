// Reads plimzo's command line, as Debian expects of every program: usage, version, and exit 2 for a bad argument.
#include "command_line.h"

#include <cstdlib>
#include <string_view>

#include "usage.h"

CommandLine readCommandLine(std::span<const char* const> arguments, std::FILE* out, std::FILE* err) {
    CommandLine command;
    for (const std::string_view argument : arguments) {
        if (argument == "--from-launcher") {
            command.fromLauncher = true;
            continue;
        }
        // Whatever else comes first decides, as with most programs: help, the version, or a mistake.
        if (argument == "--help" || argument == "-h") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), out);
            command.exitStatus = EXIT_SUCCESS;
        } else if (argument == "--version") {
            std::fputs("plimzo " PLIMZO_VERSION "\n", out);
            command.exitStatus = EXIT_SUCCESS;
        } else {
            std::fprintf(err, "plimzo: unknown argument '%.*s'. Try 'plimzo --help'.\n",
                         static_cast<int>(argument.size()), argument.data());
            command.exitStatus = 2;
        }
        break;
    }
    return command;
}
