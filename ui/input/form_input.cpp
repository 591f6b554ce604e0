// Form1's only focusable control is the start button, so Space and Enter act on it as on a focused push button: Enter
// clicks at once, Space presses it in and clicks when let go. The keys 1 to 3 click the stop/hold buttons, and F1 asks
// for How to play, which waits for the turn to end: a box in a turn would hold its frames.
#include "form_input.h"

#include <utility>

namespace {

constexpr ClickTarget kStart{ClickTarget::Kind::Start};

bool isStart(const std::optional<ClickTarget>& target) { return target && target->kind == ClickTarget::Kind::Start; }

// The stop/hold button a key stands for: 1, 2 and 3 for Label1(0), (1) and (2).
std::optional<ClickTarget> stopButtonOf(Key key) {
    switch (key) {
        case Key::Digit1: return ClickTarget{ClickTarget::Kind::Button, 0};
        case Key::Digit2: return ClickTarget{ClickTarget::Kind::Button, 1};
        case Key::Digit3: return ClickTarget{ClickTarget::Kind::Button, 2};
        default: return std::nullopt;
    }
}

}  // namespace

FormInput::FormInput(bool offersHowToPlay, std::function<bool()> startKeyHeld)
    : offersHowToPlay_(offersHowToPlay), startKeyHeld_(std::move(startKeyHeld)) {}

// Whether the start button was enabled when an event happened: a press made while it was disabled may reach the
// window only after the turn, queued behind the turn's last wait, and must not click it then.
bool FormInput::startEnabledAt(std::uint32_t when) const { return startEnabled_ && when >= startEnabledSince_; }

// Both presses are let go as the button is disabled: a disabled button never shows pressed in.
bool FormInput::startSunken() const { return pointerOnStart_ || spaceHeld_; }

void FormInput::pointerDown(std::optional<ClickTarget> on, std::uint32_t when) {
    pressed_ = on;
    // A disabled push button takes no press at all, so nothing of it can click once the button is enabled again.
    if (isStart(pressed_) && !startEnabledAt(when)) pressed_.reset();
    pointerOnStart_ = isStart(pressed_);
}

// The start button pops out while the held pointer is off it, and back in when it returns.
void FormInput::pointerMoved(std::optional<ClickTarget> over) {
    if (isStart(pressed_)) pointerOnStart_ = over == pressed_;
}

// A click is a press and a release over the same control. Whatever holds the start button is let go as it is
// disabled, so only an enabled one is clicked.
std::optional<ClickTarget> FormInput::pointerUp(std::optional<ClickTarget> on) {
    const auto downOn = std::exchange(pressed_, std::nullopt);
    pointerOnStart_ = false;
    if (!downOn || on != downOn) return std::nullopt;
    return downOn;
}

std::optional<ClickTarget> FormInput::keyDown(Key key, std::uint32_t when) {
    if (key == Key::F1) {
        howToPlayAsked_ = offersHowToPlay_;
        return std::nullopt;
    }
    if (const auto button = stopButtonOf(key)) return button;
    if (!startEnabledAt(when) || startKeyHeldThroughBox_) return std::nullopt;
    if (key == Key::Enter) return kStart;
    if (key == Key::Space) spaceHeld_ = true;
    return std::nullopt;
}

std::optional<ClickTarget> FormInput::keyUp(Key key) {
    // A start key held through the box is let go once the window system says so: SDL lets go of every key itself as
    // a window of its own that had the keyboard goes, the program's own box among them.
    if ((key == Key::Enter || key == Key::Space) && startKeyHeldThroughBox_) startKeyHeldThroughBox_ = startKeyHeld_();
    if (key != Key::Space || !spaceHeld_) return std::nullopt;
    spaceHeld_ = false;
    return kStart;
}

// A push button held with the space bar springs back without clicking when focus goes.
void FormInput::focusLost() { spaceHeld_ = false; }

// Disabling the button lets go of a press held on it, by the pointer or the space bar: only a press that begins
// while the button is enabled may click.
void FormInput::enableStart(bool on, std::uint32_t now) {
    if (on && !startEnabled_) startEnabledSince_ = now;
    startEnabled_ = on;
    if (on) return;
    if (isStart(pressed_)) pressed_.reset();
    pointerOnStart_ = false;
    spaceHeld_ = false;
}

// Only a press that begins after the box has gone may click the start button: a press in progress is let go.
void FormInput::boxOpening() {
    howToPlayAsked_ = false;
    pressed_.reset();
    pointerOnStart_ = false;
    spaceHeld_ = false;
}

// What the window system queued while the box was open (a click on the window beside it, a key the box left) is
// stamped before the tick from which presses count again.
void FormInput::boxClosed(std::uint32_t now) {
    startEnabledSince_ = now + 1;
    startKeyHeldThroughBox_ = startKeyHeld_();
}
