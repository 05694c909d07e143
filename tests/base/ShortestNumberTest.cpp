// The portable shortest number text must read exactly as the standard
// library's to_chars where that exists, since stored and shown texts
// (trivia scores) come from it on every build.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "base/ShortestNumber.h"

namespace tovani::base {
namespace {

// Uses std::to_chars as the reference and demands the same characters from the portable number
// text, for double and float and for both the shortest and the fixed form. Chosen values cover the
// known turning points, and seeded random values cover the wide space between them. The helper
// here produces the reference text for the shortest form; the fixed form has its own inside its
// test.
template <class T>
std::string Std(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    EXPECT_EQ(ec, std::errc());
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return std::string(buf, end);
}

TEST(ShortestNumber, MatchesToCharsOnChosenValues) {
    // Covers signed zero, the smallest and largest doubles, and sizes on both sides of the switch
    // between plain and exponent notation.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              100.0,
                              150.0,
                              1e16,
                              1e20,
                              123456789.0,
                              0.1,
                              0.3,
                              2.5,
                              -7.25,
                              1e-5,
                              1e-4,
                              0.001,
                              1.5e-7,
                              1e22,
                              1e23,
                              5e-324,
                              1.7976931348623157e308,
                              12345678901234567890.0,
                              100.5,
                              1000000.0,
                              1e15,
                              123e10,
                              9.999999999999999e22,
                              0.000123456};
    for (double d : doubles) EXPECT_EQ(ShortestNumber(d), Std(d)) << d;
    const float floats[] = {0.0f,   1.0f,        0.1f, 100.0f, 1e10f, 3.4028235e38f,
                            1e-45f, 16777216.0f, 2.5f, -0.3f,  1e-5f, 123456.7f};
    // Floats need their own pass because the shortest digits depend on the type: 0.1f is "0.1" as
    // a float, but widened to double it needs many more digits to read back.
    for (float f : floats) EXPECT_EQ(ShortestNumber(f), Std(f)) << f;
}

TEST(ShortestNumber, MatchesToCharsOnRandomBitPatterns) {
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated from
    // the printed bits.
    std::mt19937_64 rng(29);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Random bits can form infinities and NaNs, which have no digits to compare.
        if (!std::isfinite(d)) continue;
        ASSERT_EQ(ShortestNumber(d), Std(d)) << bits;
        // Takes 32 bits from the middle of the same draw, which makes a float pattern without
        // another call to the generator.
        uint32_t fbits = static_cast<uint32_t>(bits >> 7);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(ShortestNumber(f), Std(f)) << fbits;
    }
    // Small whole numbers and halves, as scores are.
    for (int i = -2000; i <= 2000; ++i) {
        ASSERT_EQ(ShortestNumber(i / 2.0), Std(i / 2.0));
        // Tenths mostly have no exact float form, so they test the search for the fewest digits,
        // while the halves above are exact.
        ASSERT_EQ(ShortestNumber(i / 10.0f), Std(i / 10.0f));
    }
}

TEST(ShortestFixedNumber, MatchesToCharsFixedOnFloats) {
    auto fixed = [](float v) {
        // Fixed notation writes out all the places: the largest float alone takes 39 digits before
        // the point, so the buffer is larger than the one for the shortest form.
        char buf[128];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        EXPECT_EQ(ec, std::errc());
        return std::string(buf, end);
    };
    for (float f : {0.1f, 2.5f, -0.3f, 1e-5f, 123456.7f, 0.0f, 150.0f, 1e10f, 3.4028235e38f})
        EXPECT_EQ(ShortestFixedNumber(f), fixed(f)) << f;
    std::mt19937 rng(24);
    // The divisor is 1 plus a remainder below 1000, so it runs from 1 to 1000 and is never zero.
    for (int i = 0; i < 20000; ++i) {
        // Values as question points and timings are: fractions up to a million.
        const float f =
            static_cast<float>(rng() % 100000000) / static_cast<float>(1 + rng() % 1000);
        ASSERT_EQ(ShortestFixedNumber(f), fixed(f)) << f;
    }
}

}  // namespace
}  // namespace tovani::base
