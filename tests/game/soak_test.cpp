// A short soak of random play in the suite; the million-turn run is bench/soak.
#include "fixtures.h"
#include "testing/random_play.h"

namespace {

TEST(Soak, RandomPlayKeepsEveryPromise) {
    const SoakReport report = playRandomly(4000, 20261213);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.turns, 4000);
    // The run must have reached every kind of ending, or it proves little.
    EXPECT_GT(report.calls, 0);
    EXPECT_GT(report.reveals, report.calls);
    EXPECT_GT(report.gamesEnded, 0);
}

}  // namespace
