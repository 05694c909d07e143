// Background work: counted from the moment it is started until it ends, and
// its result handed over through the future.
#include <gtest/gtest.h>

#include <future>

#include "engine/core/Background.h"

namespace {

TEST(BackgroundTest, WorkIsCountedFromItsStartToItsEnd) {
    ASSERT_EQ(engine::BackgroundWorkRunning(), 0);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    auto done = engine::StartInBackground([gate] {
        gate.wait();
        return 42;
    });
    ASSERT_TRUE(done.has_value());
    // Counted before its thread has run a line, so a waiter cannot miss it.
    EXPECT_EQ(engine::BackgroundWorkRunning(), 1);
    go.set_value();
    EXPECT_EQ(done->get(), 42);
    EXPECT_EQ(engine::BackgroundWorkRunning(), 0);
}

}  // namespace
