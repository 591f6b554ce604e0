// What a press on Form1 means given what came before, told as sequences of the window's inputs: the clicks each
// sequence gives, when the start button sinks and rises, and when F1's box is asked for.
#include "ui/input/form_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr ClickTarget kStart{ClickTarget::Kind::Start};
constexpr ClickTarget button(i16 i) { return {ClickTarget::Kind::Button, i}; }

// One input, or a change in what the window system holds down; `at` is the tick the event happened at.
struct Step {
    enum class Is {
        PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusLost, Enable, Disable, BoxOpening, BoxClosed,
        WindowSystemHolds, WindowSystemLetsGo
    } is;
    std::uint32_t at = 0;
    std::optional<ClickTarget> on;
    Key key = Key::Other;
};

Step makeStep(Step::Is is, std::uint32_t at = 0, std::optional<ClickTarget> on = {}, Key key = Key::Other) {
    return {is, at, on, key};
}
Step pointerDown(std::optional<ClickTarget> on, std::uint32_t at) { return makeStep(Step::Is::PointerDown, at, on); }
Step pointerMove(std::optional<ClickTarget> over) { return makeStep(Step::Is::PointerMove, 0, over); }
Step pointerUp(std::optional<ClickTarget> on) { return makeStep(Step::Is::PointerUp, 0, on); }
Step keyDown(Key key, std::uint32_t at) { return makeStep(Step::Is::KeyDown, at, {}, key); }
Step keyUp(Key key) { return makeStep(Step::Is::KeyUp, 0, {}, key); }
const Step kFocusLost = makeStep(Step::Is::FocusLost);
Step enable(std::uint32_t at) { return makeStep(Step::Is::Enable, at); }
const Step kDisable = makeStep(Step::Is::Disable);
const Step kBoxOpening = makeStep(Step::Is::BoxOpening);
Step boxClosed(std::uint32_t at) { return makeStep(Step::Is::BoxClosed, at); }
// Enter or Space, as the window system sees the keyboard (SDL cannot, after a box that had it).
const Step kWindowSystemHolds = makeStep(Step::Is::WindowSystemHolds);
const Step kWindowSystemLetsGo = makeStep(Step::Is::WindowSystemLetsGo);

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string heard;  // what the window is told to do, in order
};

// Plays the steps on a new input, the start button enabled, and tells what came of each: the click it gave, whether
// the start button sank or rose, whether F1's box was asked for or opened.
std::string play(const std::vector<Step>& steps, bool offersHowToPlay = true) {
    bool windowSystemHolds = false;
    FormInput input(offersHowToPlay, [&] { return windowSystemHolds; });
    std::string heard;
    const auto hear = [&](const std::string& what) { heard += (heard.empty() ? "" : " ") + what; };
    for (const Step& step : steps) {
        const bool wasSunken = input.startSunken(), wasAsked = input.howToPlayAsked();
        std::optional<ClickTarget> click;
        switch (step.is) {
            case Step::Is::PointerDown: input.pointerDown(step.on, step.at); break;
            case Step::Is::PointerMove: input.pointerMoved(step.on); break;
            case Step::Is::PointerUp: click = input.pointerUp(step.on); break;
            case Step::Is::KeyDown: click = input.keyDown(step.key, step.at); break;
            case Step::Is::KeyUp: click = input.keyUp(step.key); break;
            case Step::Is::FocusLost: input.focusLost(); break;
            case Step::Is::Enable: input.enableStart(true, step.at); break;
            case Step::Is::Disable: input.enableStart(false, step.at); break;
            case Step::Is::BoxOpening: input.boxOpening(); break;
            case Step::Is::BoxClosed: input.boxClosed(step.at); break;
            case Step::Is::WindowSystemHolds: windowSystemHolds = true; break;
            case Step::Is::WindowSystemLetsGo: windowSystemHolds = false; break;
        }
        if (input.startSunken() != wasSunken) hear(input.startSunken() ? "sunk" : "raised");
        if (click) hear(click->kind == ClickTarget::Kind::Start ? "start" : "stop " + std::to_string(click->index));
        if (input.howToPlayAsked() != wasAsked) hear(input.howToPlayAsked() ? "box asked" : "box opened");
    }
    return heard;
}

void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(play(c.steps), c.heard) << c.what;
}

TEST(FormInput, APointerClicksTheControlItWentDownAndCameUpOn) {
    expectAll({
        {"a click on start", {pointerDown(kStart, 5), pointerUp(kStart)}, "sunk raised start"},
        {"dragged off start and back",
         {pointerDown(kStart, 5), pointerMove({}), pointerMove(button(0)), pointerMove(kStart), pointerUp(kStart)},
         "sunk raised sunk raised start"},
        {"dragged off start and let go there", {pointerDown(kStart, 5), pointerMove({}), pointerUp({})}, "sunk raised"},
        {"a click on a stop button", {pointerDown(button(1), 5), pointerUp(button(1))}, "stop 1"},
        {"down on one stop button, up on another", {pointerDown(button(0), 5), pointerUp(button(1))}, ""},
        {"down on a stop button, dragged onto start",
         {pointerDown(button(2), 5), pointerMove(kStart), pointerUp(kStart)}, ""},
        {"down on a stop button, dragged off it and back",
         {pointerDown(button(0), 5), pointerMove({}), pointerMove(button(0)), pointerUp(button(0))}, "stop 0"},
        {"moved with no press", {pointerMove({}), pointerMove(kStart)}, ""},
        {"down beside the controls, up on start", {pointerDown({}, 5), pointerMove(kStart), pointerUp(kStart)}, ""},
        {"up with no press before it", {pointerUp(kStart)}, ""},
    });
}

TEST(FormInput, EnterClicksStartAtOnceSpaceAsItIsLetGoAndTheDigitsTheStopButtons) {
    expectAll({
        {"Enter", {keyDown(Key::Enter, 5), keyUp(Key::Enter)}, "start"},
        {"Space", {keyDown(Key::Space, 5), keyUp(Key::Space)}, "sunk raised start"},
        {"Space let go with no press before it", {keyUp(Key::Space)}, ""},
        {"1, 2 and 3",
         {keyDown(Key::Digit1, 5), keyUp(Key::Digit1), keyDown(Key::Digit2, 6), keyDown(Key::Digit3, 7)},
         "stop 0 stop 1 stop 2"},
        {"another key", {keyDown(Key::Other, 5), keyUp(Key::Other)}, ""},
        {"F1", {keyDown(Key::F1, 5)}, "box asked"},
        {"Space let go as focus goes", {keyDown(Key::Space, 5), kFocusLost, keyUp(Key::Space)}, "sunk raised"},
        {"the pointer held as focus goes", {pointerDown(kStart, 5), kFocusLost, pointerUp(kStart)},
         "sunk raised start"},
    });
}

TEST(FormInput, F1DoesNothingWithoutABox) { EXPECT_EQ(play({keyDown(Key::F1, 5)}, false), ""); }

// A turn disables the start button at its start and enables it at its end, here at tick 10; a press that reaches the
// window after that may have happened before it, queued behind the turn's last wait.
TEST(FormInput, OnlyAPressThatBeginsWhileStartIsEnabledClicksIt) {
    expectAll({
        {"Enter in the turn", {kDisable, keyDown(Key::Enter, 7), enable(10)}, ""},
        {"Enter in the turn, handled after it", {kDisable, enable(10), keyDown(Key::Enter, 9)}, ""},
        {"Enter at the tick start is enabled", {kDisable, enable(10), keyDown(Key::Enter, 10)}, "start"},
        {"the pointer down in the turn, up after it",
         {kDisable, pointerDown(kStart, 7), enable(10), pointerUp(kStart)}, ""},
        {"a click in the turn, handled after it",
         {kDisable, enable(10), pointerDown(kStart, 9), pointerUp(kStart)}, ""},
        {"the pointer held on start as the turn begins",
         {pointerDown(kStart, 5), kDisable, enable(10), pointerMove(kStart), pointerUp(kStart)}, "sunk raised"},
        {"Space held as the turn begins", {keyDown(Key::Space, 5), kDisable, enable(10), keyUp(Key::Space)},
         "sunk raised"},
        {"Space down in the turn, up after it", {kDisable, keyDown(Key::Space, 7), enable(10), keyUp(Key::Space)}, ""},
        {"Space in the turn, handled after it", {kDisable, enable(10), keyDown(Key::Space, 9), keyUp(Key::Space)}, ""},
        {"the stop buttons in the turn",
         {kDisable, keyDown(Key::Digit2, 7), pointerDown(button(0), 8), pointerUp(button(0))}, "stop 1 stop 0"},
        {"a stop button held as the turn begins and let go after it",
         {pointerDown(button(2), 5), kDisable, enable(10), pointerUp(button(2))}, "stop 2"},
        {"enabled again while enabled", {enable(10), keyDown(Key::Enter, 5)}, "start"},
    });
}

// F1's box goes at tick 20: what was queued while it was open is stamped up to then.
TEST(FormInput, OnlyAPressThatBeginsAfterTheBoxClicksStart) {
    expectAll({
        {"F1, then the box", {keyDown(Key::F1, 5), kBoxOpening, boxClosed(20)}, "box asked box opened"},
        {"the pointer held on start as the box opens",
         {pointerDown(kStart, 5), keyDown(Key::F1, 6), kBoxOpening, boxClosed(20), pointerUp(kStart)},
         "sunk box asked raised box opened"},
        {"the pointer held on a stop button as the box opens",
         {pointerDown(button(0), 5), kBoxOpening, boxClosed(20), pointerUp(button(0))}, ""},
        {"Space held as the box opens, let go after it",
         {keyDown(Key::Space, 5), kBoxOpening, boxClosed(20), keyUp(Key::Space)}, "sunk raised"},
        {"presses queued while the box was open",
         {kBoxOpening, boxClosed(20), keyDown(Key::Enter, 20), pointerDown(kStart, 20), pointerUp(kStart),
          keyDown(Key::Space, 20), keyUp(Key::Space), keyDown(Key::Enter, 21)},
         "start"},
        {"nothing held as the box goes", {kBoxOpening, boxClosed(20), keyDown(Key::Space, 21), keyUp(Key::Space)},
         "sunk raised start"},
    });
}

// SDL knows only the keys it saw go down in its own window: one held as the box went comes as a fresh press.
TEST(FormInput, AStartKeyHeldAsTheBoxGoesPressesNothingUntilTheWindowSystemLetsItGo) {
    expectAll({
        {"Space held through the box",
         {kWindowSystemHolds, kBoxOpening, boxClosed(20), keyDown(Key::Space, 25), keyDown(Key::Enter, 26),
          kWindowSystemLetsGo, keyUp(Key::Space), keyDown(Key::Enter, 30)},
         "start"},
        {"let go by SDL while the window system still holds it",
         {kWindowSystemHolds, kBoxOpening, boxClosed(20), keyUp(Key::Enter), keyDown(Key::Space, 25),
          keyUp(Key::Space), kWindowSystemLetsGo, keyUp(Key::Enter), keyDown(Key::Space, 30), keyUp(Key::Space)},
         "sunk raised start"},
        {"another key let go asks nothing",
         {kWindowSystemHolds, kBoxOpening, boxClosed(20), kWindowSystemLetsGo, keyUp(Key::Other),
          keyDown(Key::Enter, 25)},
         ""},
        {"the stop buttons meanwhile",
         {kWindowSystemHolds, kBoxOpening, boxClosed(20), keyDown(Key::Digit1, 25), pointerDown(button(2), 26),
          pointerUp(button(2))},
         "stop 0 stop 2"},
        {"the pointer meanwhile",
         {kWindowSystemHolds, kBoxOpening, boxClosed(20), pointerDown(kStart, 25), pointerUp(kStart)},
         "sunk raised start"},
    });
}

}  // namespace
