// Nothing allocates in a steady frame while the time bar drains (the frames
// before the first tap are the contract suite's).
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/chimptest/ChimpFixture.h"

namespace chimp::test {
namespace {

TEST_F(ChimpFixture, ASteadyFrameWhileTappingAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    Load();
    h.Step(30);  // the tiles' entrance is over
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
