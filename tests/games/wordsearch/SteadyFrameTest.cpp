// Nothing allocates in a steady frame of play: idle, and while a line is being dragged.
#include "WordSearchFixture.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace wordsearch::test {
namespace {

TEST(WordSearchScene, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    WordSearchGame g(21);
    g.h.prefs().SetInt("category", 6);
    g.Load();
    g.WaitForPlay();
    g.h.StepSeconds(2);  // the list's entrance and the overlay are over
    {
        engine::testing::HeapCountScope idle;
        g.h.Step(60);
        EXPECT_EQ(idle.allocations(), 0);
    }
    // A line stretched along a row and then a diagonal, a frame at a time: it is made on the
    // press, and stretching it allocates nothing. (The drawer is driven directly: the engine's
    // own pointer-event queue allocates now and then, whoever listens.)
    DrawLines& drawer = g.drawer();
    const int last = g.game().size - 1;
    const engine::Vector2 a = g.game().CellCentre(0);
    const engine::Vector2 row = g.game().CellCentre(last);
    const engine::Vector2 diagonal = g.game().CellCentre(last * g.game().size + last);
    drawer.Begin(a);
    ASSERT_NE(drawer.currentLine.get(), nullptr);
    g.h.Step();
    {
        engine::testing::HeapCountScope drag;
        for (int i = 1; i <= 20; ++i) {
            const engine::Vector2 to =
                i <= 10 ? a + (row - a) * (i / 10.f) : a + (diagonal - a) * ((i - 10) / 10.f);
            drawer.Stretch(to);
            g.h.Step();
        }
        EXPECT_EQ(drag.allocations(), 0);
    }
    EXPECT_EQ(drawer.endCharacterCell, last * g.game().size + last);
    drawer.Finish();
}

}  // namespace
}  // namespace wordsearch::test
