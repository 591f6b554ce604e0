// What a press on Form1 means given what came before: the order in which the mouse, the keys, F1's box and the start
// button's enabling meet. No window system here: the window turns its events into these inputs and carries out the
// clicks they give, so every order can be told as a plain sequence of inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/numbers.h"

// The controls that answer a click: the start button, or stop/hold button 0, 1 or 2.
struct ClickTarget {
    enum class Kind { Start, Button } kind;
    i16 index = 0;
    friend bool operator==(const ClickTarget&, const ClickTarget&) = default;
};

// The keys Form1 answers, as the window tells them: Enter is either Enter, the digits are the top row's or the
// keypad's.
enum class Key { Enter, Space, Digit1, Digit2, Digit3, F1, Other };

// Times are the window's millisecond ticks: `when` the moment an event happened (which may be long before it is
// handled), `now` the moment of the call.
class FormInput {
public:
    // offersHowToPlay: whether F1 has a box to open. startKeyHeld: whether the window system holds Enter or Space
    // down right now, which the window's own key events cannot tell after a box that had the keyboard.
    FormInput(bool offersHowToPlay, std::function<bool()> startKeyHeld);

    // Each input that can click returns the control it clicks.
    void pointerDown(std::optional<ClickTarget> on, std::uint32_t when);
    void pointerMoved(std::optional<ClickTarget> over);
    std::optional<ClickTarget> pointerUp(std::optional<ClickTarget> on);
    std::optional<ClickTarget> keyDown(Key key, std::uint32_t when);  // a fresh press, not the key's repeat
    std::optional<ClickTarget> keyUp(Key key);
    void focusLost();
    void enableStart(bool on, std::uint32_t now);
    // F1's box over the window: about to open, and gone, with what it queued meanwhile already handled.
    void boxOpening();
    void boxClosed(std::uint32_t now);

    bool startSunken() const;  // the start button shows pressed in
    bool howToPlayAsked() const { return howToPlayAsked_; }  // the box opens as soon as no turn runs

private:
    bool startEnabledAt(std::uint32_t when) const;
    std::optional<ClickTarget> clickStart() const;
    void letGoOfStart();

    bool offersHowToPlay_;
    std::function<bool()> startKeyHeld_;
    bool startEnabled_ = true;
    // The tick from which a press may click the start button: when it was last enabled, or a box over it went.
    std::uint32_t startEnabledSince_ = 0;
    std::optional<ClickTarget> pressed_;  // where the pointer went down, while it is held
    bool pointerOnStart_ = false;        // the held pointer is over the start button it went down on
    bool spaceHeld_ = false;              // the space bar went down on the enabled start button
    // Enter or Space was held down as the box over the window went: none presses the start button until one is let go.
    bool startKeyHeldThroughBox_ = false;
    bool howToPlayAsked_ = false;
};
