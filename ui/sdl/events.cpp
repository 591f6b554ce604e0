// The event side of the window: the main loop, the pump the rules call during a turn, and the one dispatcher both of
// them hand every event to, which turns SDL's events into the window's input and carries out the clicks it gives.
#include <SDL2/SDL.h>

#include <chrono>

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
        if (input_.howToPlayAsked()) showHowToPlay();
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

namespace {

// The key of Form1's an SDL key stands for: either Enter is one, and each digit on the top row and the keypad.
Key keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_F1:
            return Key::F1;
        default:
            return Key::Other;
    }
}

}  // namespace

// Turns each of SDL's events into the window's own input.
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
                    input_.focusLost();
                    showStartSunken();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input_.pointerDown(targetAt(event.button.x, event.button.y), event.button.timestamp);
            showStartSunken();
            break;
        case SDL_MOUSEMOTION:
            input_.pointerMoved(targetAt(event.motion.x, event.motion.y));
            showStartSunken();
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            carryOut(input_.pointerUp(targetAt(event.button.x, event.button.y)));
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) carryOut(input_.keyDown(keyOf(event.key.keysym.sym), event.key.timestamp));
            break;
        case SDL_KEYUP:
            carryOut(input_.keyUp(keyOf(event.key.keysym.sym)));
            break;
        default:
            break;
    }
}

std::optional<ClickTarget> SdlWindow::targetAt(int windowX, int windowY) const {
    return clickTargetAt(toGamePixel(windowX, scale_), toGamePixel(windowY, scale_));
}

// The start button as the input has it now.
void SdlWindow::showStartSunken() {
    if (form_.startSunken == input_.startSunken()) return;
    form_.startSunken = input_.startSunken();
    changed_.mark(layout::kStartButton);
}

// The start button as it is after a press, then the click the press gave.
void SdlWindow::carryOut(std::optional<ClickTarget> click) {
    showStartSunken();
    if (!click || !events_) return;
    if (click->kind == ClickTarget::Kind::Button) {
        events_->Label1_Click(click->index);
        return;
    }
    // The button has sprung back before the turn starts drawing.
    presentIfDirty();
    events_->Command1_Click();
}

void SdlWindow::unload() {
    if (unloaded_ || !events_) return;
    unloaded_ = true;
    events_->Form_Unload();
}
