// Micro-benchmarks of the hot operations on the headless window: a spin frame, a reveal's drawing, scoring, the reader.
#include <benchmark/benchmark.h>

#include "game/save_file.h"
#include "game/scoring.h"
#include "ui/headless/headless_presentation.h"

namespace {

void SpinFrameHeadless(benchmark::State& state) {
    HeadlessPresentation screen;
    std::int16_t p = 0;
    for (auto _ : state) {
        for (std::int16_t reel = 0; reel < 3; ++reel) screen.DrawReel(reel, p);
        p = static_cast<std::int16_t>((p + 13) % 320);
        screen.calls.clear();
    }
}
BENCHMARK(SpinFrameHeadless);

void RevealDrawingHeadless(benchmark::State& state) {
    HeadlessPresentation screen;
    for (auto _ : state) {
        for (std::int16_t n = 16; n >= 0; --n)
            for (std::int16_t i = 0; i < 3; ++i) {
                screen.DrawCell(i, n, 48, Mark::None);
                screen.DrawCell(i, static_cast<i16>(2 * n + 32), 80, Mark::None);
            }
        for (int blink = 0; blink < 10; ++blink)
            for (std::int16_t i = 0; i < 3; ++i) {
                screen.DrawCell(i, 0, 48, Mark::Cross);
                screen.DrawCell(i, 32, 80, Mark::Exact);
            }
        screen.calls.clear();
    }
}
BENCHMARK(RevealDrawingHeadless);

void ScoreSpin(benchmark::State& state) {
    GameState s;
    s.ANSWER = {16, 48, 48};
    s.REELPOS = {48, 48, 16};
    s.BASESPEED = {10, 10, 10};
    for (auto _ : state) benchmark::DoNotOptimize(SCORESPIN(s));
}
BENCHMARK(ScoreSpin);

void ReadSaveLine(benchmark::State& state) {
    const std::string line = formatSaveLine(-12345, 32767);
    for (auto _ : state) benchmark::DoNotOptimize(parseSaveValues(line));
}
BENCHMARK(ReadSaveLine);

}  // namespace

BENCHMARK_MAIN();
