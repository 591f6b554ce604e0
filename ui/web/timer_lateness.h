// How late the browser's timers have fired lately, which the page's wait sets its timer by (event_wait.cpp).
#pragma once

#include <algorithm>
#include <chrono>

class TimerLateness {
public:
    using Duration = std::chrono::microseconds;
    // A wait that ends a millisecond after its deadline or later has missed the deadline's tick.
    static constexpr Duration kTick{1000};
    // A late timer is forgotten a little at each timer after it: a millisecond's over 100 timers, five seconds of a
    // spin, so that one busy moment of the machine does not set the timers early for the rest of the game.
    static constexpr Duration kForgetting{10};
    // Never less than a tenth of a millisecond: a clock that counts whole milliseconds (Firefox's) reads a timer a
    // few tenths late as on time, and with nothing allowed each timer would be set for the millisecond after the tick.
    static constexpr Duration kLeast{100};

    // The lateness a timer set now should allow for: the latest of the recent timers, from kLeast up to a tick.
    // Until a timer has fired, a whole tick.
    Duration allowance() const { return allowance_; }

    // A timer fired late by this much. A sleep an event ended before its timer (a negative lateness) tells nothing.
    void fired(Duration late) {
        if (late < Duration::zero()) return;
        allowance_ = std::clamp(std::max(late, allowance_ - kForgetting), kLeast, kTick);
    }

private:
    Duration allowance_ = kTick;
};
