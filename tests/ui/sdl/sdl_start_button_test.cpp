// The start button and the keys on the real SDL window, fed synthetic events through SDL's dummy driver: only a press
// that begins while the start button is enabled may click it or sink it; the keys 1 to 3 click the stop/hold buttons.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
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

// One turn: the first click on start runs a turn during which `during` arrives while the button is disabled and
// `queued` arrives then too but is handled only once the button is enabled again (as a press behind the turn's last
// wait is); `after` arrives before the window is closed.
struct Script {
    const char* what;
    std::vector<SDL_Event> begin, during, after, queued = {};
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
        push(script_.queued);
        SDL_Delay(2);  // SDL stamps events in milliseconds: the button is enabled after the queued press happened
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
        {"a click made during the turn, handled after it", {kEnter}, {}, {}, {kMouseDown, kMouseUp}},
        {"Enter pressed during the turn, handled after it", {kEnter}, {}, {}, {kEnter}},
        {"space pressed during the turn, handled after it", {kEnter}, {}, {kSpaceUp}, {kSpaceDown}},
    };
    for (const Script& script : scripts) {
        SdlWindow window([](int) { return 1; });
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
        SdlWindow window([](int) { return 1; });
        OneTurn turn(window, script);
        EXPECT_THROW(window.run(turn), Finished) << script.what;
        EXPECT_EQ(turn.starts, 1) << script.what;
    }
}

// The keys 1, 2 and 3, on the top row and the keypad, click Label1(0), (1) and (2) at once, in a turn or between
// turns; a held key does not repeat, and other keys click nothing.
class StopKeys final : public FormEvents {
public:
    void Form_Load() override {}
    void Form_Unload() override { throw Finished{}; }
    void Command1_Click() override { ++starts; }
    void Label1_Click(std::int16_t Index) override { clicked.push_back(Index); }

    std::vector<std::int16_t> clicked;
    int starts = 0;
};

TEST(StopKeys, OneTwoAndThreeClickTheirStopButtonsOncePerPress) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Event held = key(SDL_KEYDOWN, SDLK_2);
    held.key.repeat = 1;
    SdlWindow window([](int) { return 1; });
    StopKeys keys;
    push({key(SDL_KEYDOWN, SDLK_1), key(SDL_KEYUP, SDLK_1), key(SDL_KEYDOWN, SDLK_2), held, held,
          key(SDL_KEYUP, SDLK_2), key(SDL_KEYDOWN, SDLK_KP_3), key(SDL_KEYDOWN, SDLK_KP_1), key(SDL_KEYDOWN, SDLK_4),
          key(SDL_KEYDOWN, SDLK_0), key(SDL_KEYDOWN, SDLK_a)});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(window.run(keys), Finished);
    EXPECT_EQ(keys.clicked, (std::vector<std::int16_t>{0, 1, 2, 0}));
    EXPECT_EQ(keys.starts, 0);
}

}  // namespace
