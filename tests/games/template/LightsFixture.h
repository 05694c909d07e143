// The Lights scene on the headless harness, with a solver that reads the
// board the player sees and the presses that clear it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/template/scene/LightsGame.h"
#include "games/template/scene/LightsKeys.h"
#include "games/template/scene/LightsScene.h"

namespace lights::test {

class LightsFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{7};

    void SetUp() override {
        h.Register(kLightsScene, BuildLightsScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene; the help panel counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt(kTutorialInfo.key, 1);
        ASSERT_TRUE(h.Load(kLightsScene));
        h.Step(2);
    }

    LightsGame& game() { return *engine::FindObjectOfType<LightsGame>(true); }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = h.Find(name);
        return g && g->activeInHierarchy();
    }

    // The set of presses (row-major indices) that clears the board shown.
    std::vector<int> Solution() {
        const LightsBoard& shown = game().board();
        const int n = shown.size() * shown.size();
        for (int set = 0; set < (1 << n); ++set) {
            LightsBoard copy = shown;
            std::vector<int> presses;
            for (int i = 0; i < n; ++i)
                if (set & (1 << i)) {
                    copy.Press(GridCell::FromIndex(i, shown.size()));
                    presses.push_back(i);
                }
            if (copy.IsSolved()) return presses;
        }
        ADD_FAILURE() << "no solution";
        return {};
    }
};

}  // namespace lights::test
