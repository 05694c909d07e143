// Tests of the play clock: pauses left out, stop and continue, a source that
// goes back.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/PlayClock.h"

namespace tovani::base {
namespace {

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
}  // namespace tovani::base
