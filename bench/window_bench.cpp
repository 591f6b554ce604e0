// Micro-benchmarks on the real SDL window: a spin frame (three reels drawn, then presented), and its parts.
//
// It needs a display (bench/run starts a private Xvfb). The benchmarks run inside a start-button click, so the
// window is shown and presents exactly as it does during a turn: the click is pushed into SDL's own queue.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/sdl/painter.h"
#include "ui/sdl/scale.h"
#include "ui/sdl/window.h"

namespace {

SdlWindow* theWindow = nullptr;

struct BenchDone {};

// Shows the window, clicks the start button once, and runs every benchmark from inside that click.
class BenchDriver final : public FormEvents {
public:
    void Form_Load() override {
        // Queued before the window shows; the main loop reads them right after it has presented the first frame.
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
        pushButton(SDL_MOUSEBUTTONUP, SDL_RELEASED);
    }
    void Form_Unload() override { throw BenchDone{}; }
    void Command1_Click() override {
        settle();
        benchmark::RunSpecifiedBenchmarks();
        theWindow->CloseWindow();
    }
    void Label1_Click(std::int16_t) override {}

private:
    static void pushButton(Uint32 type, Uint8 pressed) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = pressed;
        event.button.clicks = 1;
        event.button.x = layout::kStartButton.x + layout::kStartButton.w / 2;
        event.button.y = layout::kStartButton.y + layout::kStartButton.h / 2;
        SDL_PushEvent(&event);
    }
    // The window manager maps and exposes the window in its own time; let that finish before anything is timed.
    static void settle() {
        const std::uint32_t start = theWindow->TickCount();
        while (theWindow->TickCount() - start < 300) {
            theWindow->PumpEvents();
            theWindow->AwaitEvents(10);
        }
    }
};

// The target: one frame of a spin as the turn draws it, three reels then the present that PumpEvents does.
// The present waits for the X server to take the picture, so the wall time is the figure, not this process's CPU.
void SpinFrameWindow(benchmark::State& state) {
    SdlWindow& window = *theWindow;
    std::int16_t p = 0;
    for (auto _ : state) {
        for (std::int16_t reel = 0; reel < 3; ++reel) window.DrawReel(reel, static_cast<std::int16_t>(p + 96 * reel));
        window.PumpEvents();
        p = static_cast<std::int16_t>((p + 13) % 320);
    }
}
BENCHMARK(SpinFrameWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The drawing alone: three 32 x 64 sprite copies onto the retained reel display, nothing presented.
void SpinFrameDrawOnly(benchmark::State& state) {
    SdlWindow& window = *theWindow;
    std::int16_t p = 0;
    for (auto _ : state) {
        for (std::int16_t reel = 0; reel < 3; ++reel) window.DrawReel(reel, static_cast<std::int16_t>(p + 96 * reel));
        p = static_cast<std::int16_t>((p + 13) % 320);
    }
    window.PumpEvents();
}
BENCHMARK(SpinFrameDrawOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Composing the whole frame into the software framebuffer: the background, counters, buttons and reels.
void PaintFrame(benchmark::State& state) {
    const FormPainter painter;
    const FormState form;
    const SurfacePtr framebuffer = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
    if (!framebuffer) {
        state.SkipWithError("no framebuffer");
        return;
    }
    for (auto _ : state) {
        painter.paint(form, *framebuffer);
        benchmark::DoNotOptimize(framebuffer->pixels);
    }
}
BENCHMARK(PaintFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Putting an already composed frame on the screen: the blit into the window surface and the X server's copy.
void PutFrameOnScreen(benchmark::State& state) {
    // The game's window is the only one SDL has made here, so it has the first id.
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    const SurfacePtr framebuffer = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
    if (!target || !framebuffer) {
        state.SkipWithError("no window surface");
        return;
    }
    SDL_FillRect(framebuffer.get(), nullptr, SDL_MapRGB(framebuffer->format, 64, 64, 64));
    for (auto _ : state) {
        SDL_BlitSurface(framebuffer.get(), nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window);
    }
}
BENCHMARK(PutFrameOnScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("video driver: %s\n", SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "(SDL's choice)");
    try {
        SdlWindow window(forcedScale(std::getenv("PLIMZO_SCALE")));
        theWindow = &window;
        std::printf("video driver in use: %s\n", SDL_GetCurrentVideoDriver());
        std::fflush(stdout);
        BenchDriver driver;
        window.run(driver);
    } catch (const BenchDone&) {
    }
    benchmark::Shutdown();
    return 0;
}
