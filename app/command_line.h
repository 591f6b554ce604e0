// Reads plimzo's command line: --help, --version, the launcher's flag, and anything else as a mistake.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

struct CommandLine {
    bool fromLauncher = false;      // keep the save in the launcher's folder rather than the current directory
    std::optional<int> exitStatus;  // set when the program ends at once: after help, the version or a bad argument
};

// The arguments after the program's name. Help and the version go to out, a mistake to err. (C streams: the game
// never loads iostreams, whose start-up alone would cost it half a megabyte of memory.)
CommandLine readCommandLine(std::span<const char* const> arguments, std::FILE* out, std::FILE* err);

// The options as --help lists them, a line each ("  -h, --help       print this help and exit"), in the player's
// language; the manual pages list them too.
std::string_view helpOptions();
