// The day after a date, across month, year and leap-year ends.
#include <gtest/gtest.h>

#include "base/DateText.h"

namespace tovani::base {
namespace {

// Steps dates over month, year and leap-day ends, then sends each result through formatting and
// parsing to show that the text form gives the same date back.
TEST(DateText, NextDayRollsOverMonthsYearsAndLeapDays) {
    struct Case {
        LocalDate from, want;
    };
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    const Case cases[] = {
        {{2026, 3, 14}, {2026, 3, 15}}, {{2026, 4, 30}, {2026, 5, 1}},
        {{2026, 12, 31}, {2027, 1, 1}}, {{2024, 2, 28}, {2024, 2, 29}},
        {{2024, 2, 29}, {2024, 3, 1}},  {{2026, 2, 28}, {2026, 3, 1}},
        {{1900, 2, 28}, {1900, 3, 1}},  {{2000, 2, 28}, {2000, 2, 29}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextDay(c.from), c.want) << FormatYyyyMmDd(c.from);
        EXPECT_EQ(ParseYyyyMmDd(FormatYyyyMmDd(NextDay(c.from))), c.want);
    }
}

}  // namespace
}  // namespace tovani::base
