// Stars, unlocking, best scores, tip labels and the tip refill clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/energylink/rules/Progress.h"

namespace energylink {
namespace {

TEST(ProgressTest, StarsBySecondsUsed) {
    // 20 link entries: h = 10, so 3 stars up to 15 s used, 2 to 25, 1 to 45.
    const std::pair<int, int> cases[] = {{0, 3},  {15, 3}, {16, 2}, {25, 2},
                                         {26, 1}, {45, 1}, {46, 0}, {120, 0}};
    for (auto [used, stars] : cases)
        EXPECT_EQ(StarsFor(20, kStartTime - used), stars) << used << " s used";
    // Odd counts round h down: 3 links give h = 1.
    EXPECT_EQ(StarsFor(3, kStartTime - 6), 3);
    EXPECT_EQ(StarsFor(3, kStartTime - 7), 2);
}

TEST(ProgressTest, WinOutcomes) {
    struct Case {
        const char* what;
        int level, timeCount, levelPassed, storedScore;
        int stars, newPassed;
        bool unlocked, newBest;
    };
    const Case cases[] = {
        {"first win unlocks the next level", 0, 110, 0, 0, 3, 1, true, true},
        {"an older level unlocks nothing new", 3, 110, 10, 0, 3, 10, false, true},
        {"a slower second win keeps score and stars", 3, 50, 10, 100, 0, 10, false, false},
        {"an equal time is not better", 3, 100, 10, 100, 2, 10, false, false},
        {"a faster win replaces the score", 3, 101, 10, 100, 2, 10, false, true},
        {"the last level unlocks nothing", 259, 100, 259, 0, 2, 259, false, true},
        {"the last level with no time left", 259, 0, 259, 0, 0, 259, false, false},
    };
    for (const Case& c : cases) {
        WinOutcome w = ScoreWin(c.level, 10, c.timeCount, c.levelPassed, c.storedScore);
        EXPECT_EQ(w.stars, c.stars) << c.what;
        EXPECT_EQ(w.levelPassed, c.newPassed) << c.what;
        EXPECT_EQ(w.unlocked, c.unlocked) << c.what;
        EXPECT_EQ(w.newBest, c.newBest) << c.what;
    }
    EXPECT_EQ(NextLevel(0), 1);
    EXPECT_EQ(NextLevel(258), 259);
    EXPECT_EQ(NextLevel(259), 0);
}

TEST(ProgressTest, TheNextPlayableLevelPassesOverDamagedOnes) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> damaged;
        int next;
    };
    const Case cases[] = {
        {"none damaged", 1, {}, 2},
        {"one damaged", 1, {2}, 3},
        {"a run of damaged", 1, {2, 3, 4}, 5},
        {"damaged at the end goes round", 257, {258, 259}, 0},
        {"round past a damaged first level", 259, {0}, 1},
        {"nothing else playable", 5, {}, 6},
    };
    for (const Case& c : cases) {
        const bool onlyOne = std::string(c.what) == "nothing else playable";
        auto playable = [&](int n) {
            if (onlyOne) return n == c.level;
            return std::find(c.damaged.begin(), c.damaged.end(), n) == c.damaged.end();
        };
        const int next = NextPlayableLevel(c.level, playable);
        EXPECT_EQ(next, c.next) << c.what;
        // The win unlocks that level.
        EXPECT_EQ(ScoreWin(c.level, 10, 100, c.level, 0, next).levelPassed,
                  std::max(c.level, c.next))
            << c.what;
    }
}

TEST(ProgressTest, TipLabelsInPathOrder) {
    // 4,3,1,2,3: node 3 is left at step 2; its second visit ends the path and gets no number.
    std::vector<std::string> l = TipLabels({4, 3, 1, 2, 3}, 4);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[4], "1");
    EXPECT_EQ(l[3], "2");
    EXPECT_EQ(l[1], "3");
    EXPECT_EQ(l[2], "4");
    // A node visited twice before the end shows both steps.
    std::vector<std::string> twice = TipLabels({1, 2, 3, 1, 4}, 4);
    EXPECT_EQ(twice[1], "1,4");
    EXPECT_EQ(twice[4], "");
    // Stops naming missing nodes are skipped rather than written out of range.
    std::vector<std::string> bad = TipLabels({1, 9, 2}, 2);
    EXPECT_EQ(bad[1], "1");
    EXPECT_EQ(bad[2], "");
}

TEST(ProgressTest, RefillWait) {
    const std::int64_t start = RefillClock(1700000000);
    EXPECT_EQ(RefillClock(1700000300) - start, 300);
    EXPECT_EQ(RefillWait(start, start), 300);
    EXPECT_EQ(RefillWait(start + 299, start), 1);
    EXPECT_EQ(RefillWait(start + 300, start), 0);
    EXPECT_LT(RefillWait(start + 1000, start), 0);
    // The clock set back: the wait never grows beyond 300.
    EXPECT_EQ(RefillWait(start - 5000, start), 300);
    // Year 1 to 1970, less 50 days.
    EXPECT_EQ(RefillClock(0), 62135596800 - 50 * 86400);
}

TEST(ProgressTest, ReadsStoredRefillStart) {
    EXPECT_EQ(ReadRefillStart("63800000000"), std::optional<std::int64_t>(63800000000));
    for (const char* none : {"0", "", "-5", "12x", "x", " 12", "99999999999999999999999"})
        EXPECT_FALSE(ReadRefillStart(none)) << none;
}

}  // namespace
}  // namespace energylink
