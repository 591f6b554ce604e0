// The window without a screen: pixel surfaces in memory, controls as plain values, a clock the caller owns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/game_window.h"

// Everything a test can ask the window to do, queued at a moment of the test's clock.
struct HeadlessEvent {
    enum class Kind {
        ClickStart,
        ClickButton,
        Close,  // the player's close box
        Quit,   // a close from outside the window: a signal, the session (GameWindows::askToClose)
    } kind;
    i16 index = 0;  // which stop/hold button
};

// One operation the rules asked for, kept so that a test can check their order.
struct PresentationCall {
    enum class Kind { DrawReel, DrawCell, DrawLamp, ShowCounters, SetButtonColour, EnableStart, HideReels, Close } kind;
    std::vector<i16> args;
    std::uint32_t time = 0;
    friend bool operator==(const PresentationCall&, const PresentationCall&) = default;
};

class HeadlessPresentation final : public GameWindow {
public:
    // Starts as a newly created window: Form1 holds the background, Picture2 is dark grey, buttons dark red.
    HeadlessPresentation(const Picture& background, const Picture& spriteSheet);
    HeadlessPresentation();  // with the game's own pictures

    // The handlers that queued events go to.
    void attach(FormEvents& events) { events_ = &events; }

    // Attaches the handlers, loads the form and delivers the queued events, the clock moving on to each, until the form
    // unloads. A test that queues nothing more to end the game has left the window waiting forever: std::logic_error.
    void run(FormEvents& events) override;
    bool closedByPlayer() const override { return closedByPlayer_; }

    // Queues a window event to be handled by the first PumpEvents at or after the given time.
    void schedule(std::uint32_t time, HeadlessEvent event);
    void scheduleNow(HeadlessEvent event) { schedule(clock, event); }

    // Runs before every PumpEvents, for tests that react to what the game is doing.
    std::function<void()> onPump;

    void DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) override;
    void DrawReel(i16 reel, i16 p) override;
    void DrawCell(i16 reel, i16 y, i16 p, Mark mark) override;
    void DrawLamp(i16 group, i16 slot, Lamp lamp) override;
    void ShowCounters(i16 record, i16 score) override;
    void SetButtonColour(i16 i, ButtonColour colour) override;
    void EnableStart(bool on) override;
    void HideReels() override;
    void CloseWindow() override;
    void PumpEvents() override;
    // Time passes only here: the clock moves on to the next queued event, or by ms when none comes sooner.
    void AwaitEvents(std::uint32_t ms) override;
    std::uint32_t TickCount() override { return clock; }

    const Picture& sheet;
    Picture form1;
    Picture picture2;
    std::string label2, label3;  // the RECORD and SCORE counters' texts
    std::array<ButtonColour, 3> buttons{ButtonColour::DarkRed, ButtonColour::DarkRed, ButtonColour::DarkRed};
    bool startEnabled = true;
    bool reelsVisible = true;
    std::uint32_t clock = 0;
    unsigned pumps = 0;  // PumpEvents calls so far
    std::vector<PresentationCall> calls;

private:
    void record(PresentationCall::Kind kind, std::vector<i16> args);
    void deliver(const HeadlessEvent& event);

    struct Pending {
        std::uint32_t time;
        HeadlessEvent event;
    };
    std::int32_t millisecondsUntil(const Pending& p) const;
    std::vector<Pending> pending_;  // in the order queued
    FormEvents* events_ = nullptr;
    bool closedByPlayer_ = false;
};
