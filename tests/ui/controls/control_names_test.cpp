// The controls' names, which the page's buttons carry for a screen reader.
#include "ui/controls/control_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each control is named for what a press on it would do now, and a press that would do nothing is off: the start is a
// call once all three reels are held, and stays one through the call; a held or stopped reel takes no press in a turn.
TEST(ControlNames, FollowWhatAPressWouldDo) {
    using enum ReelState;
    struct Case {
        bool startEnabled;
        ReelStates reels;
        const char* heard;  // the start and the three reels, "|" between them, " (off)" after one a press does nothing on
    };
    for (const Case& c : {Case{true, {FREE, FREE, FREE}, "Start, one coin|Reel 1: hold|Reel 2: hold|Reel 3: hold"},
                          {true, {HOLD, FREE, HOLD}, "Start, one coin|Reel 1: held|Reel 2: hold|Reel 3: held"},
                          {false, {HELD, SPIN, STOP}, "Start, one coin (off)|Reel 1: held (off)|Reel 2: stop|Reel 3: stopped (off)"},
                          {true, {HOLD, HOLD, HOLD}, "Call, one coin|Reel 1: held|Reel 2: held|Reel 3: held"},
                          {false, {HELD, HELD, HELD}, "Call, one coin (off)|Reel 1: held (off)|Reel 2: held (off)|Reel 3: held (off)"},
                          {false, {HOLD, HOLD, HOLD}, "Call, one coin (off)|Reel 1: held|Reel 2: held|Reel 3: held"}}) {
        const auto read = [](const ControlReading& control) { return control.name + (control.enabled ? "" : " (off)"); };
        std::string line = read(startReading(c.startEnabled, c.reels));
        for (i16 i = 0; i < 3; ++i) line += "|" + read(reelReading(i, c.reels[static_cast<std::size_t>(i)]));
        EXPECT_EQ(line, c.heard);
    }
}

}  // namespace
