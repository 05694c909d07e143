// Shared set-up of the screen framework tests: a headless engine and a wall
// clock that only moves when the test says so.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/Harness.h"
#include "uifw/Utilities.h"

namespace uifw_test {

class ManualClockTest : public ::testing::Test {
  protected:
    // Any instant well after 1970; the value itself does not matter.
    static constexpr double kEpoch = 1.7e12;

    ManualClockTest() : clock_([this] { return now_; }) {}

    // Loads a scene built by `build` (and runs its first frame).
    void LoadScene(std::function<void(engine::Scene&)> build) {
        h.Register("Test", std::move(build));
        ASSERT_TRUE(h.Load("Test"));
    }
    // Moves the wall clock to `ms` after the epoch and runs one frame.
    void At(double ms) {
        now_ = kEpoch + ms;
        h.Step();
    }
    double Now() const { return now_ - kEpoch; }

    engine::testing::Harness h;
    double now_ = kEpoch;

  private:
    tovani::uifw::ScopedClock clock_;
};

}  // namespace uifw_test
