// The game's window on the screen: Form1 and its controls drawn with SDL, and the event loop feeding the handlers.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "controls.h"
#include "dirty_region.h"
#include "game/form_events.h"
#include "game/presentation.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;
class FormPainter;

// The window could not be opened; what() says which step failed and why, as a sentence.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlWindow final : public Presentation {
public:
    // Creates Form1 hidden, as a new window starts: the background picture, a dark grey reel display, three dark
    // red stop/hold buttons, the start button enabled and both counters empty. Enlarged by the forced scale, cut
    // down to what the display holds, or else by the largest that suits the display. Throws WindowUnavailable when
    // there is no display to open it on.
    explicit SdlWindow(std::optional<int> forcedScale);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Loads the form, shows it and handles the player's events until the form unloads. Form_Unload ends the
    // program by throwing; that passes straight through, and the destructor closes the window on the way out.
    void run(FormEvents& events);

    // Whether the player closed the window (rather than the game's end, a signal or the session going away).
    bool closedByPlayer() const { return closedByPlayer_; }

    // Asks the open window, from any thread, to close as the player's close would; nothing when none is open.
    static void askToClose();

    // How to play, which F1 shows in a box over the window between turns (how_to_play_box.cpp); when empty, F1 does
    // nothing.
    void setHowToPlay(std::string text);

    void DrawSprite(Surface surface, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, std::int16_t sx,
                    std::int16_t sy) override;
    void ShowCounters(std::int16_t record, std::int16_t score) override;
    void SetButtonColour(std::int16_t i, ButtonColour colour) override;
    void EnableStart(bool on) override;
    void HideReels() override;
    void CloseWindow() override;
    void PumpEvents() override;
    void AwaitEvents(std::uint32_t ms) override;
    std::uint32_t TickCount() override;

private:
    const char* open(std::optional<int> forcedScale);
    // The moment a wait of ms milliseconds that starts now ends: on the clock's next tick boundary after them.
    std::chrono::steady_clock::time_point wakeTime(std::uint32_t ms) const;
    void dispatch(const SDL_Event& event);
    void press(int windowX, int windowY, std::uint32_t when);
    void drag(int windowX, int windowY);
    void release(int windowX, int windowY);
    void pressKey(int key, std::uint32_t when);
    void releaseKey(int key);
    void clickStart();
    void unload();
    bool startEnabledAt(std::uint32_t when) const;
    void updateStartSunken();
    void showHowToPlay();
    std::optional<ClickTarget> targetAt(int windowX, int windowY) const;
    void show();
    SDL_Window& sdlWindow() const;
    void presentIfDirty();
    bool putOn(SDL_Surface& target, const Box& box);
    SDL_Rect onWindow(const Box& box) const;  // where a box of the form lies in the enlarged window

    struct Screen;  // the SDL window and its framebuffers
    std::unique_ptr<Screen> screen_;
    FormState form_;
    DirtyRegion changed_;  // the parts of the form the screen no longer shows as they are
    std::unique_ptr<FormPainter> painter_;
    int scale_ = 1;
    FormEvents* events_ = nullptr;
    std::optional<ClickTarget> pressed_;  // where the primary mouse button went down, while it is held
    bool pointerOnStart_ = false;        // the held mouse button is over the start button it went down on
    bool spaceHeld_ = false;              // the space bar went down on the enabled start button
    // SDL's tick from which a press may click the start button: when it was last enabled, or a box over it went.
    std::uint32_t startEnabledSince_ = 0;
    // Enter or Space was held down as the box over the window went: none presses the start button until one is let go.
    bool startKeyHeldThroughBox_ = false;
    std::string howToPlay_;
    bool howToPlayAsked_ = false;  // F1 was pressed: the box opens as soon as no turn runs
    bool shown_ = false;
    bool unloaded_ = false;
    bool closedByPlayer_ = false;
    // The origin of TickCount: a steady millisecond clock whose tick boundaries AwaitEvents can wake on.
    const std::chrono::steady_clock::time_point clockOrigin_ = std::chrono::steady_clock::now();
};
