// The sliding puzzle scene on the headless harness, with a solver that
// reads the board the player sees and the cells to tap to finish it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "games/sliding/scene/SlidingPuzzle.h"
#include "games/sliding/scene/SlidingScene.h"
#include "kit/TutorialTable.h"

namespace sliding::test {

class SlidingFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{5};

    void SetUp() override {
        h.Register(kSlidingScene, BuildSlidingScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene and waits until every piece is shown.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt(tovani::tutorials::kSliding.key, 1);
        ASSERT_TRUE(h.Load(kSlidingScene));
        h.StepSeconds(1.5);
    }

    SlidingPuzzle& game() { return *engine::FindObjectOfType<SlidingPuzzle>(true); }
    const SlidingBoard& board() { return game().model(); }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    bool Shown(const std::string& name) { return h.IsActive(name); }

    // A cell's centre in the harness's top-left coordinates.
    engine::Vector2 At(int cell) {
        const engine::Vector2 p = game().CellCentre(cell);
        return {p.x, engine::kCanvasHeight - p.y};
    }
    void TapCell(int cell) {
        const engine::Vector2 p = At(cell);
        h.Tap(p.x, p.y);
        h.Step(8);  // the glide
    }
    // The pointer's travel from a cell's centre: (dx, dy) in top-left units.
    void DragFrom(int cell, float dx, float dy) {
        const engine::Vector2 p = At(cell);
        h.Drag(p.x, p.y, p.x + dx, p.y + dy, 0.25);
        h.Step(8);
    }
    float Step() { return game().cellWidth + game().spacing; }

    // The cells to tap, in order, to solve the board shown (3 x 3 only):
    // breadth-first search over the arrangements.
    std::vector<int> Solution() {
        const SlidingBoard& start = board();
        auto key = [](const SlidingBoard& b) {
            uint64_t k = 0;
            for (int c = 0; c < b.cellCount(); ++c)
                k = k * 16 + static_cast<uint64_t>(b.PieceAt(c) + 1);
            return k;
        };
        std::unordered_map<uint64_t, std::pair<uint64_t, int>>
            from;  // state -> (previous, tapped cell)
        std::vector<SlidingBoard> frontier{start};
        from[key(start)] = {0, -1};
        SlidingBoard goal(start.size());
        const uint64_t target = key(goal);
        while (!frontier.empty() && !from.count(target)) {
            std::vector<SlidingBoard> next;
            for (const SlidingBoard& b : frontier) {
                for (int c = 0; c < b.cellCount(); ++c) {
                    SlidingBoard n = b;
                    if (!n.MoveIntoGap(c)) continue;
                    if (from.emplace(key(n), std::make_pair(key(b), c)).second) next.push_back(n);
                }
            }
            frontier = std::move(next);
        }
        std::vector<int> taps;
        for (uint64_t k = target; from.count(k) && from[k].second >= 0; k = from[k].first)
            taps.push_back(from[k].second);
        std::reverse(taps.begin(), taps.end());
        EXPECT_FALSE(taps.empty()) << "no solution";
        return taps;
    }
};

}  // namespace sliding::test
