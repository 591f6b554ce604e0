// The page's wait sets each timer by how late the browser's timers have fired lately: it allows for the latest of
// them, forgets a late one slowly, and never allows more than a tick or less than a tenth of a millisecond.
#include "ui/web/timer_lateness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::microseconds;

TimerLateness afterTimers(const std::vector<int>& lateUs) {
    TimerLateness lateness;
    for (const int late : lateUs) lateness.fired(microseconds(late));
    return lateness;
}

// Five seconds of a spin whose timers each fired 300 µs late, then the timers given.
std::vector<int> steadyThen(const std::vector<int>& lateUs) {
    std::vector<int> all(100, 300);
    all.insert(all.end(), lateUs.begin(), lateUs.end());
    return all;
}

TEST(TimerLateness, AllowsAWholeTickUntilATimerHasFired) {
    EXPECT_EQ(TimerLateness().allowance(), microseconds(1000));
}

TEST(TimerLateness, FollowsTheLatestRecentTimer) {
    struct Case {
        const char* what;
        std::vector<int> lateUs;
        int allowanceUs;
    };
    const std::vector<Case> cases = {
        {"the first timer forgets a little of the whole tick", {300}, 990},
        {"punctual timers bring it down at the forgetting's pace", std::vector<int>(30, 300), 700},
        {"down to the timers' own lateness, no lower", steadyThen({}), 300},
        {"a later timer raises it at once", steadyThen({650}), 650},
        {"and is forgotten slowly", steadyThen({650, 300, 300}), 630},
        {"a timer later than a tick allows a tick", steadyThen({5000}), 1000},
        {"a sleep an event ended tells nothing", steadyThen({-20000}), 300},
        {"a clock that reads every timer as on time leaves a tenth of a millisecond", std::vector<int>(200, 0), 100},
    };
    for (const Case& c : cases) EXPECT_EQ(afterTimers(c.lateUs).allowance(), microseconds(c.allowanceUs)) << c.what;
}

}  // namespace
