// Nothing allocates in a steady frame: on the main screen (with the daily countdown
// running), on the game screen, and while a finger rests on the board mid-trace.
#include "engine/core/Clock.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/games/wordscramble/WordScrambleFixture.h"

namespace Hexloom::WordGame::test {

TEST_F(WordScrambleFixture, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    const int64_t now = engine::Clock::LocalMidnight({2026, 3, 2}) + 8 * 3600;
    engine::Clock::SetNowForTests(now);
    Load();
    // The daily puzzle played: its button counts down (the pinned clock keeps the second).
    gm().NextDailyPuzzleAt = now + 3600;
    h.Step(3);
    ASSERT_TRUE(Shown("countdownText"));
    {
        engine::testing::HeapCountScope idle;
        h.Step(60);
        EXPECT_EQ(idle.allocations(), 0) << "main screen";
    }
    Press("main/OnContinueButtonClicked");
    h.StepSeconds(1);
    {
        engine::testing::HeapCountScope idle;
        h.Step(60);
        EXPECT_EQ(idle.allocations(), 0) << "game screen";
    }
    // A finger held still on the second letter of a trace.
    auto path = Solution()[0];
    engine::Vector2 a = TileCentre(path[0]), b = TileCentre(path[1]);
    h.Down(a.x, a.y);
    h.Move(b.x, b.y);
    h.Step(3);
    {
        engine::testing::HeapCountScope held;
        h.Step(60);
        EXPECT_EQ(held.allocations(), 0) << "mid-trace";
    }
    h.Up(b.x, b.y);
}

}  // namespace Hexloom::WordGame::test
