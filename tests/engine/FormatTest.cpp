#include <gtest/gtest.h>

#include "base/RandomRange.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(FormatTest, NumberTexts) {
    EXPECT_EQ(fmt::Pad(7, 2), "07");
    EXPECT_EQ(fmt::Pad(123, 2), "123");
    EXPECT_EQ(fmt::Fixed(2.25, 1), "2.2");  // half to even on the binary value
    EXPECT_EQ(fmt::Fixed(1.0 / 3, 1), "0.3");
    // Just enough digits to read the same float back, not the longer 0.100000001 the binary value
    // would show.
    EXPECT_EQ(fmt::Shortest(0.1f), "0.1");
    EXPECT_EQ(fmt::Shortest(2.0f), "2");
    EXPECT_EQ(fmt::Shortest(1.5f), "1.5");
    EXPECT_EQ(fmt::Significant(3.14159265, 7), "3.141593");
    EXPECT_EQ(fmt::Thousands(1234567), "1,234,567");
    EXPECT_EQ(fmt::Substitute("{0} of {1}", {"3", "4"}), "3 of 4");
}

TEST(FormatTest, RoundingHalfToEven) {
    struct Case {
        double in;
        long long out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 2.6 is no tie and goes up.
    for (Case c :
         {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{2.6, 3}})
        EXPECT_EQ(fmt::RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

TEST(FormatTest, RandomIsSeedableAndEmptyRangesAreDefined) {
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    // The upper bound is excluded, so equal or reversed bounds leave nothing to pick and the lower
    // argument comes back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = Random::Value01Exclusive();
        ASSERT_LT(f, 1.f);
    }
}

// Rules tests replay deals with a seeded source; it must draw what the
// engine's RNG draws from the same seed, or a replay is a different game.
TEST(FormatTest, TheSeededSourceDrawsWhatTheEngineDraws) {
    Random::InitState(2024);
    tovani::base::SeededSource seeded(2024);
    for (int i = 0; i < 200; ++i) {
        const int lo = i % 7 - 3, hi = lo + i % 11;  // empty, one-value and wider ranges
        ASSERT_EQ(seeded(lo, hi), Random::Range(lo, hi)) << i;
    }
}
