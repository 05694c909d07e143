// A Classic 2048 scene on the headless harness, with helpers to read the
// cells, drive keys and swipes and hear which effects were played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/2048classic/scene/Classic2048Scene.h"
#include "games/2048classic/scene/GameManager2048C.h"
#include "games/2048classic/scene/ScoreTracker2048C.h"
#include "games/2048classic/scene/SoundManager2048C.h"
#include "games/2048classic/scene/Tile2048C.h"

namespace classic2048::test {

// Board centre in top-left canvas coordinates.
inline constexpr float kBoardX = 540;
inline constexpr float kBoardY = 1160;

class Game2048C {
  public:
    explicit Game2048C(uint64_t seed = 7, double step = 1.0 / 60.0) : h(seed, step) {
        h.Register(kScene2048Classic, Build2048ClassicScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene; the help panel counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt("Classic2048firstlaunch", 1);
        ASSERT_TRUE(h.Load(kScene2048Classic));
        Listen();
    }

    // Follows the effects of the scene's sound manager (again after a reload).
    void Listen() {
        sounds.clear();
        if (auto* sm = engine::FindObjectOfType<SoundManager2048C>(true))
            sm->played.AddListener([this](const std::string& name) { sounds.push_back(name); });
    }

    GameManager2048C& gm() { return *engine::FindObjectOfType<GameManager2048C>(true); }
    Tile2048C* Cell(int r, int c) {
        auto* g = h.Find("Cell_" + std::to_string(r) + "_" + std::to_string(c));
        return g ? g->GetComponent<Tile2048C>() : nullptr;
    }
    Grid Shown() {
        const int n = gm().size;
        Grid g(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) g[r][c] = Cell(r, c)->Number();
        return g;
    }
    int Score() { return ScoreTracker2048C::Instance()->Score(); }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s == sound;
        return n;
    }

    // Every cell shows the rules' value: tile and text shown only when non-zero.
    void ExpectCellsShowBoard() {
        const int n = gm().size;
        ASSERT_EQ(gm().board().Size(), n);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                Tile2048C* cell = Cell(r, c);
                const int v = gm().board().At(r, c);
                SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
                EXPECT_EQ(cell->Number(), v);
                EXPECT_EQ(cell->TileImage->gameObject()->activeSelf(), v != 0);
                if (v != 0) {
                    EXPECT_EQ(cell->TileText->text, std::to_string(v));
                }
                EXPECT_EQ(cell->TileImage->transform()->anchoredPosition, engine::Vector2(0, 0));
            }
        }
    }

    // Steps frames until an animated move has ended (or 5 s have passed).
    void FinishMove() {
        for (int i = 0; i < 300 && gm().state == GameState2048C::WaitingForMoveToEnd; ++i) h.Step();
    }

    void Key(MoveDirection d) {
        static constexpr engine::KeyCode keys[] = {
            engine::KeyCode::RightArrow, engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow,
            engine::KeyCode::DownArrow};
        h.Key(keys[static_cast<int>(d)]);
        FinishMove();
    }

    // A quick swipe across the board (top-left coordinates: y grows downwards).
    void Swipe(MoveDirection d, float length = 300) {
        float dx = 0, dy = 0;
        switch (d) {
            case MoveDirection::Right:
                dx = length;
                break;
            case MoveDirection::Left:
                dx = -length;
                break;
            case MoveDirection::Up:
                dy = -length;
                break;
            case MoveDirection::Down:
                dy = length;
                break;
        }
        h.Drag(kBoardX, kBoardY, kBoardX + dx, kBoardY + dy, 0.15);
        FinishMove();
    }

    engine::testing::Harness h;
    std::vector<std::string> sounds;
};

// The grid after sliding `values` in `d`, before any new tile.
inline Grid Slid(const Grid& values, MoveDirection d) {
    Board b([](int lo, int) { return lo; }, values);
    MoveResult r = b.Move(d);
    Grid g = b.Values();
    if (r.spawned) g[r.spawned->at.row][r.spawned->at.col] = 0;
    return g;
}

// `after` is `expected` plus exactly one new 2 or 4 on a cell empty in `expected`.
inline ::testing::AssertionResult IsSlidPlusOneTile(const Grid& expected, const Grid& after) {
    if (expected.Size() != after.Size()) return ::testing::AssertionFailure() << "sizes differ";
    int added = 0;
    for (int r = 0; r < expected.Size(); ++r) {
        for (int c = 0; c < expected.Size(); ++c) {
            if (expected[r][c] == after[r][c]) continue;
            if (expected[r][c] == 0 && (after[r][c] == 2 || after[r][c] == 4)) {
                ++added;
                continue;
            }
            return ::testing::AssertionFailure() << "cell " << r << "," << c << " is "
                                                 << after[r][c] << ", expected " << expected[r][c];
        }
    }
    if (added != 1) return ::testing::AssertionFailure() << added << " new tiles";
    return ::testing::AssertionSuccess();
}

}  // namespace classic2048::test
