// A steady frame of a running game allocates nothing: frames in which the
// well does not change, and the frames of the fall steps themselves. The
// frame logic also stays far inside the 30 fps budget.
#include <chrono>

#include "FallingFixture.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace _2048FALLING::test {
namespace {

TEST_F(FallingFixture, SteadyFramesAllocateNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    Load();
    Play();
    h.StepSeconds(2);  // every routine has run once
    // Nothing listens to the effects in the app; a test's listener would count.
    SoundManager2048::Instance()->played.RemoveAllListeners();
    long quiet = 0, steps = 0, quietFrames = 0, stepFrames = 0;
    double totalMs = 0;
    int frames = 0;
    for (int i = 0; i < 300 && state() == GameState2048::Playing; ++i) {
        const unsigned before = well().version();
        const auto t0 = std::chrono::steady_clock::now();
        long allocs;
        {
            engine::testing::HeapCountScope scope;
            h.Step();
            allocs = scope.allocations();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        totalMs += ms;
        ++frames;
        const bool merged = well().ClosingCount() > 0;
        if (well().version() == before) {
            quiet += allocs;
            ++quietFrames;
        } else if (!merged) {
            steps += allocs;
            ++stepFrames;
        }
    }
    EXPECT_GT(quietFrames, 100);
    EXPECT_GT(stepFrames, 5);
    EXPECT_EQ(quiet, 0) << "over " << quietFrames << " quiet frames";
    EXPECT_EQ(steps, 0) << "over " << stepFrames << " frames with a fall step";
    // The mean, not the worst: one frame can always be held up by the machine.
    EXPECT_LT(totalMs / frames, 1000.0 / 30 / 10) << "a tenth of a 30 fps frame";
}

}  // namespace
}  // namespace _2048FALLING::test
