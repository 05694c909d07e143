// Nothing allocates in a steady frame: while the numbers are studied, while
// the time bar drains and while the fixed mode's study bar runs.
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/chimptest/ChimpFixture.h"

namespace chimp::test {
namespace {

TEST_F(ChimpFixture, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    Load();
    h.Step(30);  // the tiles' entrance is over
    {
        engine::testing::HeapCountScope studying;
        h.Step(60);
        EXPECT_EQ(studying.allocations(), 0);
    }
    PressStart();
    TapNumber(1);
    h.Step(5);
    {
        engine::testing::HeapCountScope tapping;
        h.Step(60);
        EXPECT_EQ(tapping.allocations(), 0);
    }
    EXPECT_TRUE(game().game().timerRunning());
}

}  // namespace
}  // namespace chimp::test
