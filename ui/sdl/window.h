// The game's window on the screen: Form1 and its controls drawn with SDL, and the event loop feeding the handlers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "controls.h"
#include "dirty_region.h"
#include "ui/input/form_input.h"
#include "ui/game_window.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;
class FormPainter;

// The whole-number factor the window is enlarged by, which its front end decides for the scale of the output the
// window is on (in 120ths, kUnscaledOutput for an unscaled one). It is asked for once SDL's video is up and before
// the window opens, for an unscaled output, so that a front end's rule may ask SDL about the display (Linux's does);
// and again once the window is there and its output's scale is known, where that differs (a scaled Wayland output).
using WindowScale = std::function<int(int outputScale)>;

// F1's box, as the front end chooses it: which box shows How to play, and what else happens while it is open (the
// rules said aloud where no screen reader reads that box), are each desktop's own.
struct HowToPlayBox {
    std::string title;
    std::string text;  // empty: F1 does nothing
    // Shows the text under the title in a box over the window, and returns once the player has closed it.
    std::function<void(SDL_Window& window, const std::string& title, const std::string& text)> show;
    // Called as the box opens, and right after it has gone.
    std::function<void()> opened = [] {};
    std::function<void()> closed = [] {};
};

// What the front end holds back until the game is on the screen (the voice's loading and asking), called as each
// window has put its first frame there.
using FirstFrameShown = std::function<void()>;

class SdlWindow final : public GameWindow {
public:
    // Creates Form1 hidden, as a new window starts: the background picture, a dark grey reel display, three dark
    // red stop/hold buttons, the start button enabled and both counters empty, enlarged by the factor the front end
    // gives. F1 shows How to play in the front end's box over the window between turns (how_to_play_box.cpp). Throws
    // WindowUnavailable when there is no display to open it on.
    explicit SdlWindow(const WindowScale& scale, HowToPlayBox howToPlay = {}, FirstFrameShown firstFrameShown = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Form_Unload's throw passes straight through; the destructor closes the window on the way out.
    void run(FormEvents& events) override;
    bool closedByPlayer() const override { return closedByPlayer_; }

    void DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) override;
    void ShowCounters(i16 record, i16 score) override;
    void SetButtonColour(i16 i, ButtonColour colour) override;
    void EnableStart(bool on) override;
    void HideReels() override;
    void CloseWindow() override;
    void PumpEvents() override;
    void AwaitEvents(std::uint32_t ms) override;
    std::uint32_t TickCount() override;

private:
    const char* open(const WindowScale& scale);
    // The moment a wait of ms milliseconds that starts now ends: on the clock's next tick boundary after them.
    std::chrono::steady_clock::time_point wakeTime(std::uint32_t ms) const;
    void dispatch(const SDL_Event& event);
    void showStartSunken();
    void carryOut(std::optional<ClickTarget> click);
    void unload();
    void showHowToPlay();
    std::optional<ClickTarget> targetAt(int windowX, int windowY) const;
    void show();
    SDL_Window& sdlWindow() const;
    void presentIfDirty();
    void redrawTitleBar(std::uint32_t exposedAt);
    bool composedStraightOn(const SDL_Surface& target) const;
    bool putOn(SDL_Surface& target, const Box& box);
    SDL_Rect onWindow(const Box& box) const;  // where a box of the form lies in the enlarged window

    struct Screen;  // the SDL window and its framebuffers
    std::unique_ptr<Screen> screen_;
    FormState form_;
    DirtyRegion changed_;  // the parts of the form the screen no longer shows as they are
    std::unique_ptr<FormPainter> painter_;
    int scale_ = 1;
    FormEvents* events_ = nullptr;
    HowToPlayBox howToPlay_;
    FirstFrameShown firstFrameShown_;
    FormInput input_;  // what the player's presses mean, timed by SDL's ticks
    bool shown_ = false;
    std::uint32_t titleBarRedrawnAt_ = 0;  // SDL's tick of the last drawing of the title bar the window asked for
    bool unloaded_ = false;
    bool closedByPlayer_ = false;
    // The origin of TickCount: a steady millisecond clock whose tick boundaries AwaitEvents can wake on.
    const std::chrono::steady_clock::time_point clockOrigin_ = std::chrono::steady_clock::now();
};

// Opens an SDL window for each game, at the front end's scale, with its box of how to play for F1, telling the front
// end as each shows its first frame.
class SdlWindows final : public GameWindows {
public:
    explicit SdlWindows(WindowScale scale, HowToPlayBox howToPlay = {}, FirstFrameShown firstFrameShown = {})
        : scale_(std::move(scale)), howToPlay_(std::move(howToPlay)), firstFrameShown_(std::move(firstFrameShown)) {}

    std::unique_ptr<GameWindow> open() override {
        return std::make_unique<SdlWindow>(scale_, howToPlay_, firstFrameShown_);
    }
    // SDL's quit event, which the window takes as a close from outside; with no window open SDL is not running, and
    // it does nothing.
    void askToClose() override;

private:
    WindowScale scale_;
    HowToPlayBox howToPlay_;
    FirstFrameShown firstFrameShown_;
};
