// The real game in the real window, seen through a thin forwarding layer that times the spin frames.
//
// Everything is the program's own code: Game, SdlWindow and the frame wait. The layer only forwards each call,
// notes the clock at every draw of reel 0 (once a frame), and can do two things the real program never does:
//   PLIMZO_BENCH_FRAMES=N  closes the window (storing, as a player's close does) once N frame periods are timed;
//   PLIMZO_BENCH_OUT=FILE  writes the frame periods there, in microseconds, one a line, when the program ends;
//   PLIMZO_BENCH_BUSY=1    makes the frame wait's sleep return at once, so the wait polls the clock: the
//                          busy-waiting game the blocking wait is measured against.
// It keeps its save in memory: the same code on every platform, and no file to leave behind.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/scale_factors.h"
#include "game/puzzle.h"
#include "game/game.h"
#include "testing/memory_save_store.h"
#include "ui/sdl/window.h"

namespace {

using Clock = std::chrono::steady_clock;

class TimedWindow final : public Presentation {
public:
    TimedWindow(SdlWindow& inner, bool busy, long frames) : inner_(inner), busy_(busy), frames_(frames) {
        if (frames_ > 0) stamps.reserve(static_cast<std::size_t>(frames_) + 1);
    }

    void DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) override {
        inner_.DrawSprite(surface, x, y, w, h, sx, sy);
    }
    void DrawReel(i16 reel, i16 p) override {
        if (reel == 0 && frames_ > 0) {
            stamps.push_back(Clock::now());
            // N periods need N + 1 stamps; the close ends the turn here, as a close during a spin does.
            if (static_cast<long>(stamps.size()) > frames_) inner_.CloseWindow();
        }
        inner_.DrawReel(reel, p);
    }
    void DrawCell(i16 reel, i16 y, i16 p, Mark mark) override {
        inner_.DrawCell(reel, y, p, mark);
    }
    void DrawLamp(i16 group, i16 slot, Lamp lamp) override {
        inner_.DrawLamp(group, slot, lamp);
    }
    void ShowCounters(i16 record, i16 score) override { inner_.ShowCounters(record, score); }
    void SetButtonColour(i16 i, ButtonColour colour) override { inner_.SetButtonColour(i, colour); }
    void EnableStart(bool on) override { inner_.EnableStart(on); }
    void HideReels() override { inner_.HideReels(); }
    void CloseWindow() override { inner_.CloseWindow(); }
    void PumpEvents() override { inner_.PumpEvents(); }
    void AwaitEvents(std::uint32_t ms) override {
        if (!busy_) inner_.AwaitEvents(ms);
    }
    std::uint32_t TickCount() override { return inner_.TickCount(); }

    std::vector<Clock::time_point> stamps;

private:
    SdlWindow& inner_;
    const bool busy_;
    const long frames_;
};

bool flagSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

void writePeriods(const std::vector<Clock::time_point>& stamps, const char* path) {
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return;
    }
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(stamps[i] - stamps[i - 1]).count();
        std::fprintf(out, "%lld\n", static_cast<long long>(us));
    }
    std::fclose(out);
}

}  // namespace

int main() {
    const bool busy = flagSet("PLIMZO_BENCH_BUSY");
    const char* frames = std::getenv("PLIMZO_BENCH_FRAMES");
    const char* out = std::getenv("PLIMZO_BENCH_OUT");
    std::vector<Clock::time_point> stamps;
    try {
        // At the factor PLIMZO_SCALE forces, or 1: on the 1024 x 768 screen of the runs, what a player's would get.
        SdlWindow window([](int) { return forcedScale(std::getenv("PLIMZO_SCALE")).value_or(1); });
        TimedWindow timed(window, busy, frames ? std::atol(frames) : 0);
        ClockRandom random;
        MemorySaveStore saves;
        Game game(timed, random, saves);
        try {
            window.run(game);
        } catch (const ProgramEnd&) {
            stamps = std::move(timed.stamps);
            throw;
        }
    } catch (const ProgramEnd&) {
        // The game stored its coins (in memory); the window closed on the way out.
    }
    if (out) writePeriods(stamps, out);
    return 0;
}
