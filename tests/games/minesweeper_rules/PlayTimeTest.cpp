// Tests of the minesweeper time texts.
#include <gtest/gtest.h>

#include "games/minesweeper/rules/PlayTime.h"

namespace minesweeper {
namespace {

TEST(PlayTimeText, MinutesAndSecondsWithTwoDigits) {
    struct Case {
        int ms;
        const char* text;
    };
    // 83450 ms is 83 whole seconds, so 01:23. Fractions are cut, not rounded (59999 stays 00:59),
    // minutes may outgrow two digits, and a negative time reads as zero.
    const Case cases[] = {
        {83450, "01:23"}, {60000, "01:00"},  {0, "00:00"},        {999, "00:00"},
        {59999, "00:59"}, {600000, "10:00"}, {6000000, "100:00"}, {-5000, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPlayTime(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace minesweeper
