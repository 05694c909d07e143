// Tests of the minesweeper time texts and best-time rule.
#include <gtest/gtest.h>

#include "games/minesweeper/rules/PlayTime.h"

namespace minesweeper {
namespace {

TEST(PlayTimeText, MinutesAndSecondsWithTwoDigits) {
    struct Case {
        int ms;
        const char* text;
    };
    const Case cases[] = {
        {83450, "01:23"}, {60000, "01:00"},  {0, "00:00"},        {999, "00:00"},
        {59999, "00:59"}, {600000, "10:00"}, {6000000, "100:00"}, {-5000, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPlayTime(c.ms), c.text) << c.ms;
}

TEST(PlayTimeBest, FirstWinStoresAndOnlyFasterWinsReplace) {
    EXPECT_EQ(NewBestTime(83450, kNoBestTime), 83450);  // the missing key reads 999999999
    EXPECT_EQ(NewBestTime(90000, 83450), std::nullopt);
    EXPECT_EQ(NewBestTime(83450, 83450), std::nullopt);
    EXPECT_EQ(NewBestTime(60000, 83450), 60000);
    // A stored negative best can never be beaten, so it is replaced; a negative
    // play time is never stored.
    EXPECT_EQ(NewBestTime(83450, -1200), 83450);
    EXPECT_EQ(NewBestTime(-1200, kNoBestTime), std::nullopt);
}

}  // namespace
}  // namespace minesweeper
