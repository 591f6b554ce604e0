// The long soak: a million turns of random play (or as many as asked), reporting turns per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/random_play.h"

int main(int argc, char** argv) {
    const long turns = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // The soak saves and reloads the game; keep its "Plimzo.dat" away from the player's.
    const auto scratch = std::filesystem::temp_directory_path() / ("plimzo-soak-" + std::to_string(seed));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);

    const auto start = std::chrono::steady_clock::now();
    const SoakReport report = playRandomly(turns, seed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("turns %ld  calls %ld  reveals %ld  games ended %ld  closes %ld  failures %zu\n", report.turns,
                report.calls, report.reveals, report.gamesEnded, report.closes, report.failures.size());
    std::printf("%.0f turns per second (%.1f s)\n", static_cast<double>(report.turns) / seconds, seconds);
    for (const std::string& failure : report.failures) std::printf("FAILED %s\n", failure.c_str());
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return report.failures.empty() ? 0 : 1;
}
