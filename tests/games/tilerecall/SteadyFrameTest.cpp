// Nothing allocates in a steady frame while a level waits for taps (the
// start screen is the contract table's).
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/tilerecall/RecallFixture.h"

namespace tilerecall::test {
namespace {

TEST_F(RecallFixture, AFrameWaitingForTapsAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    Load();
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
