/*
 * Checks that compact dates are parsed strictly and print back the same, that a pinned clock
 * drives today's date and the countdown to midnight, and that names with numbers sort by value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Clock.h"

using namespace engine;

TEST(ClockTest, YyyyMmDdIsReadExactly) {
    struct Case {
        const char* text;
        bool ok;
    };
    // 2024 is a leap year and 2023 is not, so 29 February passes in the first alone. A sign or a
    // space fails even though the length is right.
    for (Case c : {Case{"20261223", true}, Case{"20240229", true}, Case{"20230229", false},
                   Case{"20261301", false}, Case{"2026122", false}, Case{"202612233", false},
                   Case{"+0261223", false}, Case{"2026 223", false}, Case{"00000101", false},
                   Case{"", false}})
        EXPECT_EQ(Clock::ParseYyyyMmDd(c.text).has_value(), c.ok) << c.text;
    LocalDate d{2026, 3, 7};
    EXPECT_EQ(Clock::FormatYyyyMmDd(d), "20260307");
    EXPECT_EQ(*Clock::ParseYyyyMmDd("20260307"), d);
}

TEST(ClockTest, MidnightAndTheCountdownToTheNextOne) {
    // Local dates depend on the zone, so it is fixed before the clock is read.
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::SetNowForTests(1797984000 + 3600);  // 2026-12-23 01:00 UTC
    EXPECT_EQ(Clock::LocalToday(), (LocalDate{2026, 12, 23}));
    EXPECT_EQ(Clock::LocalMidnight({2026, 12, 23}), 1797984000);
    EXPECT_EQ(Clock::SecondsUntilNextMidnight(), 23 * 3600);
    Clock::SetNowForTests(1797984000 + 8 * 86400 + 10);  // 2026-12-31 00:00:10: the year rolls over
    EXPECT_EQ(Clock::SecondsUntilNextMidnight(), 86400 - 10);
    Clock::SetNowForTests(std::nullopt);
}

TEST(ClockTest, NaturalOrderSortsNumbersByValue) {
    std::vector<std::string> names{"cell10", "cell2", "cell1", "Cell3", "cell02", "cell"};
    std::stable_sort(names.begin(), names.end(),
                     [](auto& a, auto& b) { return NaturalLess(a, b); });
    // Case counts, which puts Cell3 ahead of the lower-case names.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Cell3", "cell", "cell1", "cell2", "cell02", "cell10"}));
}
