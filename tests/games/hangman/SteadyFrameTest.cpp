// Nothing allocates in a steady frame of play, while a word is played and once it is over.
#include "HangmanFixture.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace hangman::test {
namespace {

TEST(HangmanScene, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    HangmanGame g(6);
    g.Load();
    g.h.Step(5);
    {
        engine::testing::HeapCountScope playing;
        g.h.Step(60);
        EXPECT_EQ(playing.allocations(), 0);
    }
    for (char c : g.LettersOfWord()) g.Press(c);
    ASSERT_TRUE(g.game().solved);
    g.h.Step(5);
    {
        engine::testing::HeapCountScope over;  // the pointer to the next word nods
        g.h.Step(60);
        EXPECT_EQ(over.allocations(), 0);
    }
}

}  // namespace
}  // namespace hangman::test
