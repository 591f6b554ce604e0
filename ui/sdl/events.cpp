// The event side of the window: the main loop, the pump the rules call during a turn, and the one dispatcher
// both of them hand every event to.
#include <SDL2/SDL.h>

#include <chrono>

#include "held_keys.h"
#include "scale.h"
#include "sleep.h"
#include "window.h"

void SdlWindow::run(FormEvents& events) {
    events_ = &events;
    events.Form_Load();
    show();
    while (!unloaded_) {
        SDL_Event event;
        if (!waitForEvent(event)) {
            // SDL can no longer wait for events, so nothing will ever arrive again: store the coins and stop.
            // (A lost X connection does not come here: Xlib ends the process itself, leaving the last save whole.)
            unload();
            return;
        }
        dispatch(event);
        presentIfDirty();
        // No turn runs here: F1 pressed during one opens its box now that the turn is over.
        if (howToPlayAsked_) showHowToPlay();
    }
}

// One read of the window system, then every event it queued: SDL_PollEvent would read it again for each of them and
// once more to find none left, a dozen reads of the X connection in every frame of a spin.
void SdlWindow::PumpEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) dispatch(event);
    presentIfDirty();
}

// Wake when the clock reaches the tick the wait is waiting for, not ms after this call: the frame wait counts whole
// ticks, and sleeping from mid-tick would make every frame up to a millisecond late.
std::chrono::steady_clock::time_point SdlWindow::wakeTime(std::uint32_t ms) const {
    using namespace std::chrono;
    return clockOrigin_ + floor<milliseconds>(steady_clock::now() - clockOrigin_) + milliseconds(ms);
}

void SdlWindow::AwaitEvents(std::uint32_t ms) { awaitEventUntil(sdlWindow(), wakeTime(ms)); }

std::uint32_t SdlWindow::TickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(floor<milliseconds>(steady_clock::now() - clockOrigin_).count());
}

void SdlWindow::dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // the last window closed, or SIGINT / SIGTERM: both store the coins
            unload();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closedByPlayer_ = true;
                    unload();
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    changed_.markAll();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redrawTitleBar(event.window.timestamp);
                    break;
                // On Wayland libdecor redraws the title bar for the focus, and that drawing reaches the screen only
                // with the window's next frame, which a window at rest never sends.
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    changed_.markAll();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    changed_.markAll();
                    // A push button held with the space bar springs back without clicking when focus goes.
                    spaceHeld_ = false;
                    updateStartSunken();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(event.button.x, event.button.y, event.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            drag(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) pressKey(event.key.keysym.sym, event.key.timestamp);
            break;
        case SDL_KEYUP:
            releaseKey(event.key.keysym.sym);
            break;
        default:
            break;
    }
}

std::optional<ClickTarget> SdlWindow::targetAt(int windowX, int windowY) const {
    return clickTargetAt(toGamePixel(windowX, scale_), toGamePixel(windowY, scale_));
}

void SdlWindow::press(int windowX, int windowY, std::uint32_t when) {
    pressed_ = targetAt(windowX, windowY);
    // A disabled push button takes no press at all, so nothing of it can click once the button is enabled again.
    if (pressed_ && pressed_->kind == ClickTarget::Kind::Start && !startEnabledAt(when)) pressed_.reset();
    pointerOnStart_ = pressed_ && pressed_->kind == ClickTarget::Kind::Start;
    updateStartSunken();
}

// The start button pops out while the held pointer is off it, and back in when it returns.
void SdlWindow::drag(int windowX, int windowY) {
    if (!pressed_ || pressed_->kind != ClickTarget::Kind::Start) return;
    const auto over = targetAt(windowX, windowY);
    pointerOnStart_ = over == pressed_;
    updateStartSunken();
}

// A click is a press and a release over the same control.
void SdlWindow::release(int windowX, int windowY) {
    const auto downOn = pressed_;
    pressed_.reset();
    pointerOnStart_ = false;
    updateStartSunken();
    if (!downOn || targetAt(windowX, windowY) != downOn) return;
    if (downOn->kind == ClickTarget::Kind::Start)
        clickStart();
    else
        events_->Label1_Click(downOn->index);
}

namespace {

// The stop/hold button a key stands for: 1, 2 and 3, on the top row or the keypad, for Label1(0), (1) and (2).
std::optional<i16> stopButtonOfKey(int key) {
    for (i16 i = 0; i < 3; ++i)
        if (key == SDLK_1 + i || key == SDLK_KP_1 + i) return i;
    return std::nullopt;
}

}  // namespace

// Form1's only focusable control is the start button, so Space and Enter act on it as on a focused push button:
// Enter clicks at once, Space presses it in and clicks when let go. The keys 1 to 3 click the stop/hold buttons, and
// F1 asks for How to play, which waits for the turn to end: a box in a turn would hold its frames.
void SdlWindow::pressKey(int key, std::uint32_t when) {
    if (key == SDLK_F1) {
        howToPlayAsked_ = !howToPlay_.text.empty();
        return;
    }
    if (const auto button = stopButtonOfKey(key)) {
        if (events_) events_->Label1_Click(*button);
        return;
    }
    if (!startEnabledAt(when) || startKeyHeldThroughBox_) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        clickStart();
    } else if (key == SDLK_SPACE) {
        spaceHeld_ = true;
        updateStartSunken();
    }
}

// Whether the start button was enabled when an event happened: a press made while it was disabled may reach the
// window only after the turn, queued behind the turn's last wait, and must not click it then.
bool SdlWindow::startEnabledAt(std::uint32_t when) const {
    return form_.startEnabled && when >= startEnabledSince_;
}

void SdlWindow::releaseKey(int key) {
    // A start key held through the box is let go once the window system says so: SDL lets go of every key itself as
    // a window of its own that had the keyboard goes, the program's own box among them.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) && startKeyHeldThroughBox_)
        startKeyHeldThroughBox_ = startKeyHeld(sdlWindow());
    if (key != SDLK_SPACE || !spaceHeld_) return;
    spaceHeld_ = false;
    updateStartSunken();
    clickStart();
}

// A disabled push button gives no click, and none is kept for later.
void SdlWindow::clickStart() {
    if (!form_.startEnabled || !events_) return;
    // The button has sprung back before the turn starts drawing.
    presentIfDirty();
    events_->Command1_Click();
}

void SdlWindow::unload() {
    if (unloaded_ || !events_) return;
    unloaded_ = true;
    events_->Form_Unload();
}

void SdlWindow::updateStartSunken() {
    const bool sunken = form_.startEnabled && (pointerOnStart_ || spaceHeld_);
    if (sunken == form_.startSunken) return;
    form_.startSunken = sunken;
    changed_.mark(layout::kStartButton);
}
