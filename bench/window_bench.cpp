// Micro-benchmarks on the real SDL window: a spin frame (three reels drawn, then presented), its parts, and the same
// frame presented whole, as an expose presents it.
//
// It needs a display (bench/run starts a private Xvfb, and runs it at factor 1 and 4 through PLIMZO_SCALE). The
// benchmarks run inside a start-button click, so the window is shown and presents exactly as it does during a turn:
// the click is pushed into SDL's own queue.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/scale_factors.h"
#include "ui/sdl/painter.h"
#include "ui/sdl/scale.h"
#include "ui/sdl/window.h"

namespace {

SdlWindow* theWindow = nullptr;

// The game's window is the only one SDL has made here, so it has the first id.
SDL_Window* sdlWindow() { return SDL_GetWindowFromID(1); }

int windowScale() {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow(), &w, &h);
    return w / layout::kFormWidth;
}

// The reel windows, the boxes of the form a spin frame changes.
Box reelWindow(int reel) {
    return {layout::kPicture2.x + layout::reelLeft(reel), layout::kPicture2.y, layout::kReelWidth, layout::kPicture2.h};
}

void drawReels(SdlWindow& window, std::int16_t& p) {
    for (std::int16_t reel = 0; reel < 3; ++reel) window.DrawReel(reel, static_cast<std::int16_t>(p + 96 * reel));
    p = static_cast<std::int16_t>((p + 13) % 320);
}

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
        event.button.x = (layout::kStartButton.x + layout::kStartButton.w / 2) * windowScale();
        event.button.y = (layout::kStartButton.y + layout::kStartButton.h / 2) * windowScale();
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
    std::int16_t p = 0;
    for (auto _ : state) {
        drawReels(*theWindow, p);
        theWindow->PumpEvents();
    }
}
BENCHMARK(SpinFrameWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What the spin frame costs when the whole window goes to the screen, as every frame did before frames presented only
// what changed: the same three reels, and an expose, which presents all of the window.
void SpinFrameWholeWindow(benchmark::State& state) {
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(sdlWindow());
    std::int16_t p = 0;
    for (auto _ : state) {
        drawReels(*theWindow, p);
        SDL_PushEvent(&expose);
        theWindow->PumpEvents();
    }
}
BENCHMARK(SpinFrameWholeWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The drawing alone: three 32 x 64 sprite copies onto the retained reel display, nothing presented.
void SpinFrameDrawOnly(benchmark::State& state) {
    std::int16_t p = 0;
    for (auto _ : state) drawReels(*theWindow, p);
    theWindow->PumpEvents();
}
BENCHMARK(SpinFrameDrawOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Composing the three reel windows from the state into the framebuffer, and enlarging them when the window is.
void ComposeReels(benchmark::State& state) {
    const int scale = windowScale();
    const FormPainter painter;
    const FormState form;
    const SurfacePtr framebuffer = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
    const SurfacePtr enlarged = newFrameSurface(layout::kFormWidth * scale, layout::kFormHeight * scale);
    if (!framebuffer || !enlarged) {
        state.SkipWithError("no framebuffer");
        return;
    }
    for (auto _ : state) {
        for (int reel = 0; reel < 3; ++reel) {
            painter.paint(form, *framebuffer, reelWindow(reel));
            if (scale > 1) enlarge(*framebuffer, *enlarged, scale, reelWindow(reel));
        }
        benchmark::DoNotOptimize(enlarged->pixels);
    }
}
BENCHMARK(ComposeReels)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Putting composed reel windows on the screen: the blits into the window surface and the X server's copy of them.
void PutReelsOnScreen(benchmark::State& state) {
    const int scale = windowScale();
    SDL_Window* window = sdlWindow();
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    const SurfacePtr frame = newFrameSurface(layout::kFormWidth * scale, layout::kFormHeight * scale);
    if (!target || !frame) {
        state.SkipWithError("no window surface");
        return;
    }
    SDL_FillRect(frame.get(), nullptr, SDL_MapRGB(frame->format, 64, 64, 64));
    SDL_Rect rects[3];
    for (int reel = 0; reel < 3; ++reel) {
        const Box box = reelWindow(reel);
        rects[reel] = {box.x * scale, box.y * scale, box.w * scale, box.h * scale};
    }
    for (auto _ : state) {
        for (SDL_Rect rect : rects) SDL_BlitSurface(frame.get(), &rect, target, &rect);
        SDL_UpdateWindowSurfaceRects(window, rects, 3);
    }
}
BENCHMARK(PutReelsOnScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The least a present can cost: one pixel put on the screen. SDL waits for the X server to answer every present
// (XSync), so this is the round trip that no smaller frame can save.
void PresentOnePixel(benchmark::State& state) {
    SDL_Window* window = sdlWindow();
    if (!window || !SDL_GetWindowSurface(window)) {
        state.SkipWithError("no window surface");
        return;
    }
    const SDL_Rect pixel{0, 0, 1, 1};
    for (auto _ : state) SDL_UpdateWindowSurfaceRects(window, &pixel, 1);
}
BENCHMARK(PresentOnePixel)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("video driver: %s\n", SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "(SDL's choice)");
    try {
        // At the factor PLIMZO_SCALE forces, or 1: on the 1024 x 768 screen of the runs, what a player's would get.
        SdlWindow window([](int) { return forcedScale(std::getenv("PLIMZO_SCALE")).value_or(1); });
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
