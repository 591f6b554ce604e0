// Presenting only what changed, on the real SDL window through SDL's dummy driver, at factor 1 and enlarged: each
// change reaches the window's surface in its own box and nowhere else, and after any run of changes the surface shows
// exactly what a whole frame shows.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/sdl/dirty_region.h"
#include "ui/sdl/window.h"

namespace {

struct Finished {};

// Runs a test's body inside a click on the start button, after the first frame, as a turn runs.
class InsideAClick final : public FormEvents {
public:
    explicit InsideAClick(std::function<void()> body) : body_(std::move(body)) {}
    void Form_Load() override {
        SDL_Event enter{};
        enter.type = SDL_KEYDOWN;
        enter.key.state = SDL_PRESSED;
        enter.key.keysym.sym = SDLK_RETURN;
        SDL_PushEvent(&enter);
    }
    void Form_Unload() override { throw Finished{}; }
    void Command1_Click() override {
        if (started_) return;  // a click the body itself made
        started_ = true;
        body_();
        throw Finished{};
    }
    void Label1_Click(std::int16_t) override {}

private:
    std::function<void()> body_;
    bool started_ = false;
};

// One PumpEvents stops at the marker SDL leaves in the queue when it last pumped; pump until the queue is empty.
void handleAllPending(SdlWindow& window) {
    do window.PumpEvents();
    while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);
}

// Opens a new window enlarged by the factor and runs the body in it, once the events of its showing are handled.
void inNewWindow(int scale, const std::function<void(SdlWindow&)>& body) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window([scale](int) { return scale; });
    InsideAClick driver([&] {
        handleAllPending(window);
        body(window);
    });
    EXPECT_THROW(window.run(driver), Finished);
}

SDL_Window* sdlWindow() { return SDL_GetWindowFromID(1); }  // the one window SDL has
SDL_Surface& surface() { return *SDL_GetWindowSurface(sdlWindow()); }

void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(sdlWindow());
    return event;
}

// A primary button or motion event at a point of the enlarged window.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

Uint32& pixel(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

std::vector<Uint32> snapshot() {
    SDL_Surface& s = surface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) pixels.push_back(pixel(s, x, y));
    return pixels;
}

// A colour no picture and no control has: what the surface holds where nothing was presented.
constexpr Uint32 kNotPresented = 0x010203;

// Where the presented pixels (no longer kNotPresented) and the game-pixel boxes disagree, or "" when they do not.
std::string presentedApartFrom(const std::vector<Box>& boxes, int scale) {
    SDL_Surface& s = surface();
    int outside = 0, missing = 0;
    std::ostringstream first;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const bool expected = std::any_of(boxes.begin(), boxes.end(),
                                              [&](const Box& b) { return b.contains(x / scale, y / scale); });
            const bool presented = pixel(s, x, y) != kNotPresented;
            if (expected == presented) continue;
            if (outside + missing == 0) first << " first at window pixel " << x << "," << y;
            (presented ? outside : missing) += 1;
        }
    if (outside + missing == 0) return "";
    std::ostringstream says;
    says << outside << " pixels presented outside the boxes, " << missing << " in them not presented;" << first.str();
    return says.str();
}

// The three reel windows, as a spin frame changes them.
Box reelWindow(int reel) {
    return {layout::kPicture2.x + layout::reelLeft(reel), layout::kPicture2.y, layout::kReelWidth, layout::kPicture2.h};
}

// The test's own reckoning of the boxes; a mark the window forgets leaves a box not presented.
struct Change {
    const char* what;
    std::function<void(SdlWindow&, int scale)> make;
    std::vector<Box> boxes;
};

const std::vector<Change>& changesInTurn() {
    const auto centre = [](const Box& b, int scale) { return std::pair{(b.x + b.w / 2) * scale, (b.y + b.h / 2) * scale}; };
    static const std::vector<Change> changes = {
        {"nothing", [](SdlWindow&, int) {}, {}},
        {"a spin frame: the three reels",
         [](SdlWindow& w, int) {
             for (std::int16_t reel = 0; reel < 3; ++reel) w.DrawReel(reel, static_cast<std::int16_t>(40 * reel + 7));
         },
         {reelWindow(0), reelWindow(1), reelWindow(2)}},
        {"a cell on reel 1", [](SdlWindow& w, int) { w.DrawCell(1, 16, 64, Mark::Cross); },
         {{layout::kPicture2.x + layout::reelLeft(1), layout::kPicture2.y + 16, 32, 32}}},
        {"a sprite on Picture2 partly off it", [](SdlWindow& w, int) { w.DrawSprite(Surface::Picture2, -10, 50, 32, 32, 0, 0); },
         {{layout::kPicture2.x, layout::kPicture2.y + 50, 22, 13}}},
        {"a lamp", [](SdlWindow& w, int) { w.DrawLamp(1, 2, Lamp::Hit); }, {layout::lampBox(1, 2)}},
        {"a sprite on Form1 partly off it", [](SdlWindow& w, int) { w.DrawSprite(Surface::Form1, 140, 150, 32, 32, 0, 0); },
         {{140, 150, 12, 16}}},
        {"stop button 1 turns green", [](SdlWindow& w, int) { w.SetButtonColour(1, ButtonColour::Green); },
         {layout::kStopButtons[1]}},
        {"the same colour again", [](SdlWindow& w, int) { w.SetButtonColour(1, ButtonColour::Green); }, {}},
        {"both counters shown", [](SdlWindow& w, int) { w.ShowCounters(7, 20); },
         {layout::kRecordCounter, layout::kScoreCounter}},
        {"only the score changes", [](SdlWindow& w, int) { w.ShowCounters(7, 19); }, {layout::kScoreCounter}},
        {"the same counters again", [](SdlWindow& w, int) { w.ShowCounters(7, 19); }, {}},
        {"the start button disabled", [](SdlWindow& w, int) { w.EnableStart(false); }, {layout::kStartButton}},
        {"and enabled", [](SdlWindow& w, int) { w.EnableStart(true); }, {layout::kStartButton}},
        {"the start button pressed in by the mouse",
         [=](SdlWindow&, int scale) {
             const auto [x, y] = centre(layout::kStartButton, scale);
             push(mouse(SDL_MOUSEBUTTONDOWN, x, y));
         },
         {layout::kStartButton}},
        {"the held mouse moving off it", [](SdlWindow&, int) { push(mouse(SDL_MOUSEMOTION, 0, 0)); },
         {layout::kStartButton}},
        {"let go off it", [](SdlWindow&, int) { push(mouse(SDL_MOUSEBUTTONUP, 0, 0)); }, {}},
        {"the reels hidden", [](SdlWindow& w, int) { w.HideReels(); }, {layout::kReelDisplay}},
        {"an expose", [](SdlWindow&, int) { push(windowEvent(SDL_WINDOWEVENT_EXPOSED)); }, {kWholeForm}},
        // A title bar the program draws (libdecor's, on Wayland) is redrawn for the focus, and shows with a frame.
        {"the focus gained", [](SdlWindow&, int) { push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)); }, {kWholeForm}},
        {"the focus lost", [](SdlWindow&, int) { push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); }, {kWholeForm}},
    };
    return changes;
}

// The surface shows what a whole frame shows: an expose presents all of it, and nothing may differ.
void expectSameAsAWholeFrame(SdlWindow& window, const std::string& when) {
    const std::vector<Uint32> presented = snapshot();
    push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    handleAllPending(window);
    const std::vector<Uint32> whole = snapshot();
    ASSERT_EQ(presented.size(), whole.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differ += presented[i] != whole[i];
    EXPECT_EQ(differ, 0U) << when;
}

class PartialPresent : public ::testing::TestWithParam<int> {};

TEST_P(PartialPresent, EachChangeReachesTheScreenInItsOwnBoxAlone) {
    const int scale = GetParam();
    inNewWindow(scale, [&](SdlWindow& window) {
        ASSERT_EQ(surface().w, layout::kFormWidth * scale);
        for (const Change& change : changesInTurn()) {
            SDL_FillRect(&surface(), nullptr, kNotPresented);
            change.make(window, scale);
            handleAllPending(window);
            EXPECT_EQ(presentedApartFrom(change.boxes, scale), "") << change.what;
        }
    });
}

// A window surface that SDL makes anew (the window was resized) starts blank: it gets the whole frame.
TEST_P(PartialPresent, ANewWindowSurfaceGetsTheWholeFrame) {
    const int scale = GetParam();
    inNewWindow(scale, [&](SdlWindow& window) {
        window.DrawReel(0, 100);
        handleAllPending(window);
        int w = 0, h = 0;
        SDL_GetWindowSize(sdlWindow(), &w, &h);
        SDL_SetWindowSize(sdlWindow(), w + 1, h);
        SDL_SetWindowSize(sdlWindow(), w, h);
        window.DrawReel(1, 200);
        handleAllPending(window);
        EXPECT_EQ(presentedApartFrom({kWholeForm}, scale), "");
        expectSameAsAWholeFrame(window, "after the surface was made anew");
    });
}

// A window surface smaller than the enlarged form (the window was made smaller under the game) still shows the form's
// top-left part, exactly, and nothing is drawn past its end.
TEST_P(PartialPresent, ASmallerWindowSurfaceShowsTheFormsTopLeftPart) {
    const int scale = GetParam();
    inNewWindow(scale, [&](SdlWindow& window) {
        window.DrawReel(2, 100);
        window.ShowCounters(123, 45);
        push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
        handleAllPending(window);
        const int fullWidth = surface().w;
        const std::vector<Uint32> full = snapshot();

        SDL_SetWindowSize(sdlWindow(), 100 * scale, 120 * scale);
        window.DrawReel(2, 100);  // the same picture again, presented in a box
        handleAllPending(window);
        SDL_Surface& smaller = surface();
        ASSERT_EQ(smaller.w, 100 * scale);
        int differ = 0;
        for (int y = 0; y < smaller.h; ++y)
            for (int x = 0; x < smaller.w; ++x)
                differ += pixel(smaller, x, y) != full[static_cast<std::size_t>(y * fullWidth + x)];
        EXPECT_EQ(differ, 0);
    });
}

// Random runs of everything that changes the window, each run presented as a turn presents it: the surface must
// always show what a whole frame of the same state shows.
TEST_P(PartialPresent, AnyRunOfChangesShowsWhatAWholeFrameShows) {
    const int scale = GetParam();
    inNewWindow(scale, [&](SdlWindow& window) {
        std::mt19937 random(static_cast<unsigned>(22 + scale));
        const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
        const std::int16_t counters[] = {-32768, -5, 0, 7, 19, 20, 100, 32767};
        const std::function<void()> changes[] = {
            [&] { window.DrawReel(i16(between(0, 2)), i16(between(0, 319))); },
            [&] {
                window.DrawCell(i16(between(0, 2)), i16(between(-16, 48)), i16(between(0, 300)), Mark(between(0, 2)));
            },
            [&] { window.DrawLamp(i16(between(0, 1)), i16(between(0, 2)), Lamp(between(0, 2))); },
            [&] {
                const int w = between(1, 40), h = between(1, 40);
                window.DrawSprite(between(0, 1) ? Surface::Form1 : Surface::Picture2, i16(between(-20, 160)),
                                  i16(between(-20, 170)), i16(w), i16(h), i16(between(0, layout::kSheetWidth - w)),
                                  i16(between(0, layout::kSheetHeight - h)));
            },
            [&] { window.ShowCounters(counters[between(0, 7)], counters[between(0, 7)]); },
            [&] { window.SetButtonColour(i16(between(0, 2)), static_cast<ButtonColour>(between(0, 2))); },
            [&] { window.EnableStart(between(0, 1) == 1); },
            [&] {
                const Uint32 types[] = {SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP};
                // Half of them on the start button, where presses sink it.
                const Box& on = between(0, 1) ? layout::kStartButton : kWholeForm;
                push(mouse(types[between(0, 2)], (on.x + between(0, on.w - 1)) * scale,
                           (on.y + between(0, on.h - 1)) * scale));
            },
            [&] {
                if (between(0, 40) == 0) window.HideReels();
            },
        };
        for (int run = 0; run < 150; ++run) {
            for (int n = between(1, 6); n > 0; --n) changes[between(0, std::size(changes) - 1)]();
            handleAllPending(window);
            if (between(0, 2) == 0) {
                expectSameAsAWholeFrame(window, "run " + std::to_string(run));
                if (HasFailure()) return;
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Factor, PartialPresent, ::testing::Values(1, 3));

}  // namespace
