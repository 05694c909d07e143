// A float best score: only a higher score is kept, and a damaged stored
// value reads as none so that the next score can replace it.
#include <gtest/gtest.h>

#include <limits>

#include "base/BestScore.h"

namespace tovani::base {
namespace {

TEST(BestScoreTest, KeepsOnlyHigherScoresAndReadsDamagedValuesAsNone) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        bool stored;
        float before;
        float offer;
        bool kept;
        float after;
    };
    const Case cases[] = {
        {"absent, first score", false, 0, 250.5f, true, 250.5f},
        {"absent, nothing scored", false, 0, 0, false, 0},
        {"lower", true, 300, 120, false, 300},
        {"equal", true, 300, 300, false, 300},
        {"higher", true, 300, 300.5f, true, 300.5f},
        {"not a number stored", true, kNaN, 40, true, 40},
        {"infinity stored", true, kInf, 40, true, 40},
        {"infinity offered", true, 300, kInf, false, 300},
        {"not a number offered", true, 300, kNaN, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapStore store;
        if (c.stored) store.SetFloat("best", c.before);
        BestScore best(store, "best");
        EXPECT_EQ(best.Offer(c.offer), c.kept);
        EXPECT_FLOAT_EQ(best.Read(), c.after);
    }
    MapStore store;
    store.SetInt("best", 900);  // another type reads as absent
    EXPECT_FLOAT_EQ(BestScore(store, "best").Read(), 0);
}

}  // namespace
}  // namespace tovani::base
