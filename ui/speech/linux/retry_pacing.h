// How often a lost speech server is tried again: at once the first time, as a restarted server is back by the next
// sentence, then after a wait that doubles with each failure, up to a limit. A server that is gone is not knocked on,
// or started, for every sentence of a game.
#pragma once

#include <algorithm>
#include <chrono>

class RetryPacing {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFirstWait = std::chrono::seconds(1);
    static constexpr Clock::duration kLongestWait = std::chrono::seconds(16);

    // Whether a try may be made now.
    bool mayTry(Clock::time_point now) const { return now >= next_; }
    // The try made now failed: the next waits.
    void failed(Clock::time_point now) {
        next_ = now + wait_;
        wait_ = std::min(wait_ * 2, kLongestWait);
    }
    // It succeeded: a later loss is tried again at once.
    void succeeded() { *this = RetryPacing(); }

private:
    Clock::time_point next_{};
    Clock::duration wait_ = kFirstWait;
};
