// The Word Scramble scene on the headless harness: load it, find the screens,
// and trace words the way a finger does (press, move from tile to tile, lift).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/services/DataDir.h"
#include "engine/testing/Harness.h"
#include "games/wordscramble/rules/TraceSolver.h"
#include "games/wordscramble/scene/GameManager.h"
#include "games/wordscramble/scene/WordGameScreens.h"
#include "games/wordscramble/scene/WordScrambleScene.h"
#include "kit/TutorialTable.h"
#include "uifw/Utilities.h"

namespace Hexloom::WordGame::test {

class WordScrambleFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{7};
    // Tweens follow the frame clock, so a 400 ms flight takes 24 frames.
    tovani::uifw::ScopedClock clock{tovani::uifw::Utilities::EngineFrameClock()};

    void SetUp() override {
        h.Register(kWordScrambleScene, BuildWordScrambleScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
        h.prefs().SetInt(std::string(tovani::tutorials::kScramble.key), 1);
    }

    void TearDown() override { engine::Clock::SetNowForTests(std::nullopt); }

    void Load() {
        ASSERT_TRUE(h.Load(kWordScrambleScene));
        h.Step(2);
    }

    GameManager& gm() { return *GameManager::Instance(); }
    UIScreenController& screens() { return *UIScreenController::Instance(); }
    std::string Current() {
        auto* s = screens().currentUIScreen.get();
        return s ? s->id : "";
    }
    // An object by name, or by the end of its path ("main/OnBackClicked"); active ones first.
    engine::GameObject* Obj(const std::string& path) {
        if (path.find('/') == std::string::npos) return h.Find(path);
        engine::GameObject* inactive = nullptr;
        engine::GameObject* found = nullptr;
        std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* g) {
            if (found) return;
            std::string full = g->Path();
            if (full == path || (full.size() > path.size() &&
                                 full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                                 full[full.size() - path.size() - 1] == '/')) {
                if (g->activeInHierarchy()) {
                    found = g;
                    return;
                }
                if (!inactive) inactive = g;
            }
            for (auto& c : g->children()) visit(c.get());
        };
        for (engine::GameObject* r : h.engine().Roots()) visit(r);
        return found ? found : inactive;
    }
    std::string Text(const std::string& path) {
        engine::GameObject* g = Obj(path);
        return g ? h.TextOf(g->Path()) : "<missing " + path + ">";
    }
    bool Shown(const std::string& path) {
        engine::GameObject* g = Obj(path);
        return g && g->activeInHierarchy();
    }
    // Taps an object and lets the slide it starts finish.
    void Press(const std::string& path) {
        engine::GameObject* g = Obj(path);
        ASSERT_TRUE(g && h.TapObject(g->Path())) << path;
        h.StepSeconds(0.5);
    }
    bool Tap(const std::string& path) {
        engine::GameObject* g = Obj(path);
        return g && h.TapObject(g->Path());
    }
    std::optional<std::string> SaveText() {
        return engine::DataDir::ReadText(GameManager::SaveDataPath);
    }

    // The centre of the board tile in a cell, in top-left canvas coordinates.
    engine::Vector2 TileCentre(int cell) {
        engine::GameObject* g = h.Find("LetterTile" + std::to_string(cell));
        EXPECT_TRUE(g && g->activeInHierarchy()) << cell;
        return g ? h.CenterOf(g) : engine::Vector2{};
    }
    // Presses on the first cell, moves through the others in small steps, lifts on the last.
    void Trace(const std::vector<int>& cells) {
        if (cells.empty()) return;
        engine::Vector2 p = TileCentre(cells[0]);
        h.Down(p.x, p.y);
        for (size_t i = 1; i < cells.size(); ++i) {
            engine::Vector2 q = TileCentre(cells[i]);
            for (int k = 1; k <= 4; ++k)
                h.Move(p.x + (q.x - p.x) * k / 4.f, p.y + (q.y - p.y) * k / 4.f);
            p = q;
        }
        h.Up(p.x, p.y);
    }
    // One way to trace every word still on the active board, in word order.
    std::vector<std::vector<int>> Solution() {
        BoardState* s = gm().ActiveBoardState();
        if (!s) return {};
        return TraceSolver::FromState(*s).Solve();
    }
    // Traces every remaining word and waits until the complete overlay is in (the last
    // flight takes 0.4 s, the overlay's slide 0.35 s; it stays 1 s before it leaves).
    void SolveBoard() {
        auto paths = Solution();
        ASSERT_FALSE(paths.empty());
        for (auto& p : paths) {
            Trace(p);
            h.StepSeconds(0.5);
        }
        h.StepSeconds(0.4);
    }
};

}  // namespace Hexloom::WordGame::test
