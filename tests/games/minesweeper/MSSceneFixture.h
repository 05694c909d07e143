// A headless "MSGame" for the scene tests: the real scene builder, a stand-in
// start menu, and helpers that read the board and tap its tiles through the
// camera, as a player's finger would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/minesweeper/scene/Board.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "games/minesweeper/scene/MSGameScene.h"
#include "kit/SoundManagerMS.h"

namespace minesweeper::testing {

inline std::string TileName(int row, int col) {
    return "tile_" + std::to_string(row) + "_" + std::to_string(col);
}

class MSGame {
  public:
    explicit MSGame(uint64_t seed, bool tutorialSeen = true) : h(seed) {
        h.Register(kMSGameScene, BuildMSGameScene);
        h.Register("CS_StartMenu", [](engine::Scene&) {});
        if (tutorialSeen) h.prefs().SetInt("MSfirstlaunch", 1);
        loaded = h.Load(kMSGameScene);
    }

    engine::testing::Harness h;
    bool loaded = false;

    Board* board() const { return engine::FindObjectOfType<Board>(); }
    GameUIMS* screen() const { return engine::FindObjectOfType<GameUIMS>(); }
    GameManagerMS* hub() const { return engine::FindObjectOfType<GameManagerMS>(); }
    Tile* tile(int row, int col) const { return board()->TileAt(row, col); }
    std::string clip() const {
        auto* sm = engine::FindObjectOfType<tovani::SoundManagerMS>();
        return sm && sm->mySources && sm->mySources->clip ? sm->mySources->clip->name() : "";
    }

    bool Tap(int row, int col) { return h.TapObject(TileName(row, col)); }
    bool Tap(Cell c) { return Tap(c.row, c.col); }

    // Cells in row-major order that satisfy pred.
    std::vector<Cell> Cells(const std::function<bool(const Tile&)>& pred) const {
        std::vector<Cell> out;
        const Board* b = board();
        for (int i = 0; i < b->boardWidth; ++i)
            for (int j = 0; j < b->boardHeight; ++j)
                if (pred(*b->TileAt(i, j))) out.push_back({i, j});
        return out;
    }
    std::vector<Cell> Mines() const {
        return Cells([](const Tile& t) { return t.isMine; });
    }
    std::vector<Cell> ClosedSafe() const {
        return Cells([](const Tile& t) { return !t.isMine && !t.isVisited && !t.isFlagged; });
    }

    // Opens safe tiles one tap at a time until the board is won, stepping
    // `pause` frames between taps. Returns the number of taps.
    int WinByTapping(int framesBetween = 0) {
        int taps = 0;
        for (auto closed = ClosedSafe(); !closed.empty() && !hub()->IsGameOver;
             closed = ClosedSafe()) {
            if (!Tap(closed.front())) return taps;
            ++taps;
            h.Step(framesBetween);
        }
        return taps;
    }
};

// Finds, among the first `tries` seeds, one whose board satisfies `pred`.
inline uint64_t SeedWhere(const std::function<bool(const MSGame&)>& pred, int tries = 60) {
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>(tries); ++seed) {
        MSGame g(seed);
        if (g.loaded && pred(g)) return seed;
    }
    return 0;
}

}  // namespace minesweeper::testing
