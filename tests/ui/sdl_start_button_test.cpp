// The start button on the real SDL window, fed synthetic events through SDL's dummy driver: only a press that
// begins while the button is enabled may click it or sink it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/sdl/window.h"

namespace {

struct Finished {};

SDL_Event mouse(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = layout::kStartButton.x + layout::kStartButton.w / 2;
    event.button.y = layout::kStartButton.y + layout::kStartButton.h / 2;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    return event;
}

const SDL_Event kMouseDown = mouse(SDL_MOUSEBUTTONDOWN), kMouseUp = mouse(SDL_MOUSEBUTTONUP);
const SDL_Event kSpaceDown = key(SDL_KEYDOWN, SDLK_SPACE), kSpaceUp = key(SDL_KEYUP, SDLK_SPACE);
const SDL_Event kEnter = key(SDL_KEYDOWN, SDLK_RETURN);

void push(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
}

// One PumpEvents stops at the marker SDL leaves in the queue when it last pumped, so events pushed behind it wait
// for the next one; pump until the queue is empty.
void handleAllPending(SdlWindow& window) {
    do window.PumpEvents();
    while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);
}

// The upper left edge of a raised push button is light; pressed in, it is black.
bool startLooksSunken() {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + layout::kStartButton.y * surface->pitch;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[layout::kStartButton.x + 2], surface->format, &r, &g, &b);
    return r == 0 && g == 0 && b == 0;
}

// One turn: the first click on start runs a turn during which `during` arrives while the button is disabled;
// the button is then enabled again and `after` arrives before the window is closed.
struct Script {
    const char* what;
    std::vector<SDL_Event> begin, during, after;
};

class OneTurn final : public FormEvents {
public:
    OneTurn(SdlWindow& window, const Script& script) : window_(window), script_(script) {}
    void Form_Load() override { push(script_.begin); }
    void Form_Unload() override { throw Finished{}; }
    void Command1_Click() override {
        if (++starts > 1) return;
        window_.EnableStart(false);
        push(script_.during);
        handleAllPending(window_);
        window_.EnableStart(true);
        handleAllPending(window_);
        sunkenAfterTheTurn = startLooksSunken();
        push(script_.after);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    void Label1_Click(std::int16_t) override {}

    int starts = 0;
    bool sunkenAfterTheTurn = false;

private:
    SdlWindow& window_;
    const Script& script_;
};

TEST(StartButton, APressFromBeforeOrDuringATurnNeverClicksAfterIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Script scripts[] = {
        {"the mouse pressed while the turn runs, released after it", {kEnter}, {kMouseDown}, {kMouseUp}},
        {"space pressed while the turn runs, released after it", {kEnter}, {kSpaceDown}, {kSpaceUp}},
        {"the mouse held on start while Enter starts the turn", {kMouseDown, kEnter}, {}, {kMouseUp}},
        {"space held while Enter starts the turn", {kSpaceDown, kEnter}, {}, {kSpaceUp}},
    };
    for (const Script& script : scripts) {
        SdlWindow window(1);
        OneTurn turn(window, script);
        EXPECT_THROW(window.run(turn), Finished) << script.what;
        EXPECT_EQ(turn.starts, 1) << script.what;
        EXPECT_FALSE(turn.sunkenAfterTheTurn) << script.what;
    }
}

// The control: an ordinary click and an ordinary space press still start a turn.
TEST(StartButton, APressThatBeginsWhileEnabledClicks) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Script scripts[] = {
        {"a mouse click", {kMouseDown, kMouseUp}, {}, {}},
        {"a space press", {kSpaceDown, kSpaceUp}, {}, {}},
    };
    for (const Script& script : scripts) {
        SdlWindow window(1);
        OneTurn turn(window, script);
        EXPECT_THROW(window.run(turn), Finished) << script.what;
        EXPECT_EQ(turn.starts, 1) << script.what;
    }
}

}  // namespace
