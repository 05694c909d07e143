// Nothing allocates in a steady frame once a word is over, while the pointer to the next
// word nods. (A steady frame of play is every game's check, in the contract suite.)
#include "HangmanFixture.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace hangman::test {
namespace {

TEST(HangmanScene, ASteadyFrameAfterTheWordAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    HangmanGame g(6);
    g.Load();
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
