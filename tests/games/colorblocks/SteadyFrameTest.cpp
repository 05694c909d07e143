// A steady frame of Color Blocks (a game under way, nobody touching) makes
// no heap allocation, and the frame logic stays far inside the 30 fps budget.
#include <chrono>

#include "BlocksFixture.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace colorblocks::test {
namespace {

using C = pentominoColor;

TEST_F(BlocksFixture, ASteadyFrameAllocatesNothingAndCostsLittle) {
    Play();
    // Some squares on the board, three pieces in the bar.
    PentominoHolder* piece = SetPiece(0, 13, {C::Black, C::White, C::Red, C::Green, C::Black});
    DragTo(piece, 0, {2, 2});
    h.StepSeconds(2);  // the flights and the end test are over
    ASSERT_GT(gm().board.OccupiedCount(), 0);
    const auto start = std::chrono::steady_clock::now();
    long allocations = 0;
    {
        engine::testing::HeapCountScope count;
        h.Step(120);
        allocations = count.allocations();
    }
    const double msPerFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        120.0;
    if (engine::testing::Counting()) {
        EXPECT_EQ(allocations, 0);
    }
    // 33 ms is one frame at 30 fps; the logic takes a small share of it
    // even in a debug or sanitizer build.
    EXPECT_LT(msPerFrame, 8.0);
}

}  // namespace
}  // namespace colorblocks::test
