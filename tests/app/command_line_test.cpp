// plimzo's command line: help, the version and a mistake each end the program at once with the right status and
// the right stream; the launcher's flag starts the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "captured_stream.h"

namespace {

struct Outcome {
    CommandLine command;
    std::string out, err;
};

Outcome read(std::vector<const char*> arguments) {
    CapturedStream out, err;
    Outcome outcome{readCommandLine(arguments, out.file(), err.file()), {}, {}};
    outcome.out = out.text();
    outcome.err = err.text();
    return outcome;
}

TEST(CommandLine, NoArgumentsOrTheLauncherFlagStartTheGame) {
    const Outcome plain = read({});
    EXPECT_FALSE(plain.command.exitStatus);
    EXPECT_FALSE(plain.command.fromLauncher);
    const Outcome launcher = read({"--from-launcher"});
    EXPECT_FALSE(launcher.command.exitStatus);
    EXPECT_TRUE(launcher.command.fromLauncher);
    EXPECT_EQ(plain.out + plain.err + launcher.out + launcher.err, "");
}

TEST(CommandLine, HelpInBothSpellingsPrintsTheUsageAndEndsWell) {
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = read({"--from-launcher", help});
        EXPECT_EQ(outcome.command.exitStatus, 0) << help;
        EXPECT_EQ(outcome.out.rfind("Usage: plimzo", 0), 0u) << help;
        for (const char* told :
             {"Plimzo.dat", "XDG_DATA_HOME", "PLIMZO_SCALE", "PLIMZO_SPEECH", "--version", "F1 shows how to play"})
            EXPECT_NE(outcome.out.find(told), std::string::npos) << help << " does not mention " << told;
        EXPECT_EQ(outcome.err, "") << help;
    }
}

TEST(CommandLine, VersionPrintsTheProjectVersion) {
    const Outcome outcome = read({"--version"});
    EXPECT_EQ(outcome.command.exitStatus, 0);
    EXPECT_EQ(outcome.out, "plimzo " PLIMZO_VERSION "\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, AnUnknownArgumentIsOneLineOnStandardErrorAndStatusTwo) {
    const struct {
        const char* junk;
        const char* shown;
    } cases[] = {
        {"junk", "\"junk\""},
        {"--helpme", "\"--helpme\""},
        {"-", "\"-\""},
        {"--from-launcher=yes", "\"--from-launcher=yes\""},
        {"", "\"\""},
        // An escape sequence that would retitle or clear the terminal, a quote, a byte that is not UTF-8: each shows as
        // what it is; a backslash before an x as well, which would read as one. Accents stay readable.
        {"\x1b]0;owned\a\x1b[2J", "\"\\x1b]0;owned\\x07\\x1b[2J\""},
        {"say \"hi\" \\ \\x \xe9", "\"say \\x22hi\\x22 \\ \\x5cx \\xe9\""},
        {"--vidéo", "\"--vidéo\""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = read({"--from-launcher", c.junk, "--help"});
        EXPECT_EQ(outcome.command.exitStatus, 2) << c.junk;
        EXPECT_EQ(outcome.err, "plimzo: unknown argument " + std::string(c.shown) + ". Try 'plimzo --help'.\n");
        EXPECT_EQ(outcome.out, "") << c.junk;
    }
}

TEST(CommandLine, WhateverComesFirstDecides) {
    const Outcome version = read({"--version", "junk"});
    EXPECT_EQ(version.command.exitStatus, 0);
    EXPECT_EQ(version.err, "");
    const Outcome junk = read({"junk", "--version"});
    EXPECT_EQ(junk.command.exitStatus, 2);
    EXPECT_EQ(junk.out, "");
}

}  // namespace
