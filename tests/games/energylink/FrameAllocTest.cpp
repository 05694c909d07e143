// Steady frames of the play scene and the level menu allocate nothing: the
// play scene with a finger resting on the board (the node test and the
// rubber band run every frame) and the clock ticking, the menu at rest.
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/energylink/EnergyFixture.h"

namespace energylink::test {
namespace {

long AllocationsOver(engine::testing::Harness& h, int frames) {
    engine::testing::HeapCountScope count;
    h.Step(frames);
    return count.allocations();
}

TEST_F(EnergyFixture, SteadyFramesDoNotAllocate) {
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    PlayLevel(120);
    h.StepSeconds(1.5);
    const std::vector<int>& path = level().path;
    Trace({path[0], path[1], path[2]}, false);
    // The finger rests off the head, so the band is stretched every frame.
    const engine::Vector2 head = NodeAt(path[2]);
    h.Move(head.x + 20, head.y + 70);
    h.StepSeconds(0.5);  // the colour fades finish
    EXPECT_TRUE(Shown("fakeline"));
    EXPECT_EQ(AllocationsOver(h, 130), 0) << "play scene, drawing, across two clock ticks";

    ASSERT_TRUE(h.Load("LevelMenu"));
    h.StepSeconds(1.5);
    EXPECT_EQ(AllocationsOver(h, 60), 0) << "level menu";
}

}  // namespace
}  // namespace energylink::test
