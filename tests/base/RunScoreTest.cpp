// The score of a game against its stored best: when the best is beaten and
// written, what a damaged stored best reads as, and that the score never
// wraps round.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/RunScore.h"

namespace tovani::base {
namespace {

// Plays short games against an in-memory store and checks the score, the best, the new-best mark
// and what the store holds afterwards. Reset comes before the first add and starts a game from the
// stored best; AddScore then moves the score and reports whether the best rose with it. The store
// is the only thing that carries a best from one game to the next.
TEST(RunScoreTest, TheBestIsBeatenAndStoredTheMomentTheScorePassesIt) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        std::vector<int> adds;
        int score, best;
        bool newBest;
        std::optional<int> written;
        int raised;  // how many adds said the best rose
    };
    // In the third row a stored 10 meets running scores of 4, 10, 11 and 14. Reaching 10 only
    // equals the best, so the best rises twice, at 11 and at 14.
    const Case cases[] = {
        {"below the best", 100, {50, 40}, 90, 100, false, 100, 0},
        {"equal is not beaten", 100, {60, 40}, 100, 100, false, 100, 0},
        {"beaten, then raised again", 10, {4, 6, 1, 3}, 14, 14, true, 14, 2},
        {"first game, nothing stored", std::nullopt, {4}, 4, 4, true, 4, 1},
        {"a negative stored best reads as 0", -7, {2}, 2, 2, true, 2, 1},
        {"non-positive amounts change nothing", 5, {0, -3}, 0, 5, false, 5, 0},
        {"a new best stays marked over a zero add", 1, {3, 0}, 3, 3, true, 3, 1},
        {"one point at a time", 5, {1, 1, 1, 1, 1, 1}, 6, 6, true, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapStore store;
        if (c.stored) store.SetInt("best", *c.stored);
        RunScore run(store, "best");
        run.Reset();
        EXPECT_EQ(run.Score(), 0);
        EXPECT_FALSE(run.HasNewHighScore());
        int raised = 0;
        for (int a : c.adds) raised += run.AddScore(a) ? 1 : 0;
        EXPECT_EQ(run.Score(), c.score);
        EXPECT_EQ(run.HighScore(), c.best);
        EXPECT_EQ(run.HasNewHighScore(), c.newBest);
        EXPECT_EQ(raised, c.raised);
        // Has is asked first so that an absent key compares as no value, not as whatever number
        // GetInt gives for it.
        EXPECT_EQ(store.Has("best") ? std::optional<int>(store.GetInt("best")) : std::nullopt,
                  c.stored || c.raised ? c.written : std::nullopt);
    }
}

TEST(RunScoreTest, ANewGameStartsFromTheStoredBestAndTheScoreNeverWraps) {
    MapStore store;
    RunScore run(store, "best");
    run.Reset();
    run.AddScore(INT_MAX - 1);
    // The plain sum would pass INT_MAX, which is undefined for a signed int, so the score must
    // stop at INT_MAX.
    run.AddScore(1000);
    EXPECT_EQ(run.Score(), INT_MAX);
    // A new game clears the score and the new-best mark but keeps the best reached in the game
    // before.
    run.Reset();
    EXPECT_EQ(run.Score(), 0);
    EXPECT_EQ(run.HighScore(), INT_MAX);
    EXPECT_FALSE(run.HasNewHighScore());
}

}  // namespace
}  // namespace tovani::base
