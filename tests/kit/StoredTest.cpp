// Stored counters and bests: clamped on read, written only when better.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "kit/Stored.h"

namespace tovani::kit {
namespace {

TEST(StoredCounter, ReadsClampedAndAddsFromTheClampedValue) {
    engine::testing::Harness h;
    StoredCounter plays("Plays");
    EXPECT_EQ(plays.Read(), 0);
    h.prefs().SetInt("Plays", -5);
    EXPECT_EQ(plays.Read(), 0);
    // Counts from the clamped value: -5 reads as 0, so adding gives 1, not -4.
    EXPECT_EQ(plays.Add(), 1);
    h.prefs().SetInt("Wins", 9);
    // The stored 9 is capped by the 1 play just counted, so wins cannot exceed plays.
    EXPECT_EQ(StoredCounter("Wins").ReadAtMost(plays.Read()), 1);
}

TEST(StoredBest, KeepsOnlyBetterValuesInEitherDirection) {
    engine::testing::Harness h;
    StoredBest time("BestTime", /*lowerIsBetter=*/true);
    EXPECT_FALSE(time.Has());
    EXPECT_TRUE(time.Offer(40));
    EXPECT_FALSE(time.Offer(50));
    EXPECT_TRUE(time.Offer(30));
    EXPECT_EQ(h.prefs().GetInt("BestTime"), 30);
    // Lower than the stored 30, yet refused: a negative value is no valid result even where lower
    // is better.
    EXPECT_FALSE(time.Offer(-1));

    StoredBest score("Best", /*lowerIsBetter=*/false);
    EXPECT_TRUE(score.Offer(10));
    // A tie is not better.
    EXPECT_FALSE(score.Offer(10));
    EXPECT_TRUE(score.Offer(11));
    h.prefs().SetInt("Best", -3);  // damaged: reads as none
    EXPECT_EQ(score.Read(), 0);
    // 2 is below the earlier 11 but is accepted, because the damaged value counts as no best at
    // all.
    EXPECT_TRUE(score.Offer(2));
}

}  // namespace
}  // namespace tovani::kit
