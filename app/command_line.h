// Reads plimzo's command line: --help, --version, the launcher's flag, and anything else as a mistake.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct CommandLine {
    bool fromLauncher = false;      // keep the save in the launcher's folder rather than the current directory
    std::optional<int> exitStatus;  // set when the program ends at once: after help, the version or a bad argument
};

// The arguments after the program's name. Help and the version go to out, a mistake to err. (C streams: the game
// never loads iostreams, whose start-up alone would cost it half a megabyte of memory.)
CommandLine readCommandLine(std::span<const char* const> arguments, std::FILE* out, std::FILE* err);

// Text from outside (an argument, an environment variable) as something safe to print: in double quotes, each
// byte that is not printable ASCII, a quote or a backslash written as \xNN, so that no escape sequence reaches a
// terminal and every byte shows.
std::string visible(std::string_view text);
