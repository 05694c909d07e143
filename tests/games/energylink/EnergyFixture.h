// The energy-link scenes on the headless harness: load a scene with a chosen
// level and progress, find nodes and lines, and trace a path with the finger.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Resources.h"
#include "engine/testing/Harness.h"
#include "games/energylink/scene/EnergyScenes.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"
#include "games/energylink/scene/VoltPieces.h"

namespace energylink::test {

class EnergyFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{7};

    void SetUp() override {
        // The text table puts the device's language first; the tests read English.
        setenv("LANG", "en_US.UTF-8", 1);
        engine::Resources::SetContentDir(std::filesystem::path(TOVANI_SOURCE_DIR) / "content");
        h.Register("MainMenu", BuildMainMenuScene);
        h.Register("LevelMenu", BuildLevelMenuScene);
        h.Register("Game", BuildGameScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
        // The run-wide data outlives a harness: start every test as a fresh run.
        GameManager2::inited = false;
        GameData& d = GameData::getInstance();
        d.cLevel = 0;
        d.isWin = d.isfail = d.isLock = d.FailLink = false;
        h.prefs().SetInt("Dotsfirstlaunch", 1);
    }

    void TearDown() override { engine::Resources::SetContentDir({}); }

    // Opens the play scene on level index `level` and lets the fade clear.
    void PlayLevel(int level) {
        GameManager2::init();
        GameData::getInstance().cLevel = level;
        ASSERT_TRUE(h.Load("Game"));
        h.Step(3);
    }

    MainScript& main() { return *engine::FindObjectOfType<MainScript>(true); }
    const Level& level() { return *main().level; }

    engine::Vector2 NodeAt(int k) {
        engine::GameObject* g = main().NodeObject(k);
        EXPECT_NE(g, nullptr) << "node_" << k;
        return g ? h.CenterOf(g) : engine::Vector2{};
    }

    // Presses on the first node and moves along each line in small steps.
    void Trace(const std::vector<int>& path, bool release = true) {
        engine::Vector2 p = NodeAt(path[0]);
        h.Down(p.x, p.y);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vector2 q = NodeAt(path[i]);
            const int steps = std::max(2, static_cast<int>(std::hypot(q.x - p.x, q.y - p.y) / 30));
            for (int s = 1; s <= steps; ++s)
                h.Move(p.x + (q.x - p.x) * s / steps, p.y + (q.y - p.y) * s / steps);
            p = q;
        }
        if (release) h.Up(p.x, p.y);
    }

    // By name, or by a path that starts at a named object ("PanelWin/Card/star3").
    engine::GameObject* Get(const std::string& path) {
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos) return h.Find(path);
        engine::GameObject* root = h.Find(path.substr(0, slash));
        return root ? root->FindChild(path.substr(slash + 1)) : nullptr;
    }

    std::string Colour(const std::string& name) {
        engine::GameObject* g = Get(name);
        auto* img = g ? g->GetComponent<engine::Image>() : nullptr;
        return img ? img->color.ToHex() : "";
    }
    std::string LinkColour(int a, int b) {
        return Colour("linkLine_" + std::to_string(std::min(a, b)) + "_" +
                      std::to_string(std::max(a, b)) + "/mc");
    }
    std::string NodeColour(int k) { return Colour("node_" + std::to_string(k) + "/point"); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = Get(name);
        return g && g->activeInHierarchy();
    }
    bool Usable(const std::string& name) {
        engine::GameObject* g = Get(name);
        auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable();
    }
};

inline constexpr const char* kWhite = "#ffffffff";
inline constexpr const char* kBlue = "#3399ccff";
inline constexpr const char* kGreen = "#00ff00ff";
inline constexpr const char* kRed = "#ff0000ff";

}  // namespace energylink::test
