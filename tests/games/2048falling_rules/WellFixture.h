// A falling 2048 well with a scripted or seeded random source and a score
// counter, for the rules tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>

#include "games/2048falling/rules/Well2048.h"
#include "base/RandomRange.h"

namespace _2048FALLING::test {

// Rows top to bottom; 0 = empty, -1 = marker.
inline std::string Show(const Grid& g) {
    std::ostringstream out;
    for (const auto& row : g) {
        for (int v : row) out << v << ' ';
        out << "/ ";
    }
    return out.str();
}

struct TestWell {
    // Scripted draws are used first, then the seeded source.
    std::deque<int> script;
    tovani::base::RandomRange rng{1};
    int score = 0;
    int gameOvers = 0;
    int merges = 0;
    bool playing = true;
    // Values of every tile spawned so far (the preview drawn before each).
    int pendingPreview = 2;
    long long spawnedSum = 0;
    Well2048 well;

    explicit TestWell(FallTiming timing = {}, unsigned seed = 1)
        : rng(seed), well(Host(), timing) {}

    WellHost Host() {
        WellHost h;
        h.range = [this](int lo, int hi) {
            int v;
            if (!script.empty()) {
                v = script.front();
                script.pop_front();
            } else {
                v = rng.Range(lo, hi);
            }
            // A draw over the three preview values is made exactly once per spawn.
            if (lo == 0 && hi == 3) {
                spawnedSum += pendingPreview;
                pendingPreview = Well2048::kSpawnValues[v];
            }
            return v;
        };
        h.score = [this] { return score; };
        h.addScore = [this](int v) {
            if (playing) score += v;
        };
        h.gamePlaying = [this] { return playing; };
        h.gameOver = [this] {
            ++gameOvers;
            playing = false;
        };
        h.playMerge = [this] { ++merges; };
        return h;
    }

    // Runs every closing routine to its end (well before the next fall step).
    void Settle() {
        for (int i = 0; i < 40 && well.ClosingCount() > 0; ++i) well.Tick(Well2048::kCopyWait);
    }

    long long TileSum() const {
        long long s = 0;
        for (const auto& row : well.AllTiles())
            for (int v : row)
                if (v > 0) s += v;
        return s;
    }
};

}  // namespace _2048FALLING::test
