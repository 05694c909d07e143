// Nothing allocates in a steady frame: on the start screen and while a level
// waits for taps.
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/tilerecall/RecallFixture.h"

namespace tilerecall::test {
namespace {

TEST_F(RecallFixture, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    Load();
    h.Step(5);
    {
        engine::testing::HeapCountScope start;
        h.Step(60);
        EXPECT_EQ(start.allocations(), 0);
    }
    StartAndWaitForTaps();
    TapTile(hit().level().targets()[0]);
    h.StepSeconds(0.5);
    {
        engine::testing::HeapCountScope waiting;
        h.Step(60);
        EXPECT_EQ(waiting.allocations(), 0);
    }
    EXPECT_TRUE(hit().canClick);
}

}  // namespace
}  // namespace tilerecall::test
