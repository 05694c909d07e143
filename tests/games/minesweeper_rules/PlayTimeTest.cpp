// Tests of the minesweeper play clock, time texts and best-time rule.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/minesweeper/rules/PlayClock.h"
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

class FakeClock {
  public:
    PlayClock::Source Source() {
        return [this] { return now; };
    }
    std::int64_t now = 1'000'000;
};

TEST(PlayClockTest, CountsPlayTimeAndLeavesPausesOut) {
    FakeClock fake;
    PlayClock clock(fake.Source());
    EXPECT_EQ(clock.ElapsedMs(), 0);
    fake.now += 5000;
    EXPECT_EQ(clock.ElapsedMs(), 0);  // not started

    clock.Start();
    fake.now += 1500;
    EXPECT_EQ(clock.ElapsedMs(), 1500);

    clock.Pause();
    EXPECT_TRUE(clock.IsPaused());
    fake.now += 10000;
    EXPECT_EQ(clock.ElapsedMs(), 1500);
    clock.Pause();  // a second pause does not move the pause start
    fake.now += 10000;
    clock.Resume();
    EXPECT_EQ(clock.ElapsedMs(), 1500);
    clock.Resume();  // ignored while running
    fake.now += 81950;
    EXPECT_EQ(clock.ElapsedMs(), 83450);
    EXPECT_EQ(FormatPlayTime(clock.ElapsedMs()), "01:23");

    clock.Stop();
    fake.now += 7000;
    EXPECT_EQ(clock.ElapsedMs(), 83450);
    clock.Resume();
    EXPECT_EQ(clock.ElapsedMs(), 83450);

    clock.Start();  // a new game starts from zero
    fake.now += 200;
    EXPECT_EQ(clock.ElapsedMs(), 200);
}

TEST(PlayClockTest, StopWhilePausedKeepsTheTimeAtThePause) {
    FakeClock fake;
    PlayClock clock(fake.Source());
    clock.Start();
    fake.now += 3000;
    clock.Pause();
    fake.now += 4000;
    clock.Stop();
    EXPECT_EQ(clock.ElapsedMs(), 3000);
}

TEST(PlayClockTest, NeverNegativeWhenTheSourceGoesBack) {
    FakeClock fake;
    PlayClock clock(fake.Source());
    clock.Start();
    fake.now -= 60000;
    EXPECT_EQ(clock.ElapsedMs(), 0);
    clock.Pause();
    fake.now -= 1000;
    clock.Resume();  // a backwards pause removes nothing
    fake.now += 62000;
    EXPECT_EQ(clock.ElapsedMs(), 1000);
}

TEST(PlayClockTest, DefaultSourceIsMonotonic) {
    PlayClock clock;
    clock.Start();
    const int first = clock.ElapsedMs();
    EXPECT_GE(first, 0);
    EXPECT_GE(clock.ElapsedMs(), first);
}

}  // namespace
}  // namespace minesweeper
