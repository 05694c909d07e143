// The chimp test scene on the headless harness, with helpers that read the
// tiles the player sees and tap them by the number they hold.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/chimptest/scene/ChimpKeys.h"
#include "games/chimptest/scene/ChimpScene.h"
#include "games/chimptest/scene/FifteenControler.h"

namespace chimp::test {

class ChimpFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{11};

    void SetUp() override {
        h.Register(kChimpScene, BuildChimpScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    void Load(bool helpSeen = true) {
        if (helpSeen) h.prefs().SetInt(tovani::kChimpFirstLaunchKey, 1);
        ASSERT_TRUE(h.Load(kChimpScene));
        h.Step(2);
    }

    FifteenControler& game() { return *engine::FindObjectOfType<FifteenControler>(true); }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = h.Find(name);
        return g && g->activeInHierarchy();
    }
    // The tile holding `n`, by its name.
    engine::GameObject* Tile(int n) { return h.Find("GameUI/Board/Number" + std::to_string(n)); }
    // Whether the tile holding `n` shows its number (its text differs from its face).
    bool NumberVisible(int n) {
        engine::GameObject* t = Tile(n);
        if (!t) return false;
        auto* face = t->GetComponent<engine::Image>();
        auto* label = t->GetComponentInChildren<engine::Text>(true);
        return face && label && label->text == std::to_string(n) && face->color != label->color;
    }
    bool TapNumber(int n) {
        const bool ok = h.TapObject("GameUI/Board/Number" + std::to_string(n));
        h.Step(1);
        return ok;
    }
    int ActiveTiles() {
        int count = 0;
        for (const NumberTile& t : game().listButton)
            if (t.object && t.object->activeSelf()) ++count;
        return count;
    }
    void PressStart() {
        ASSERT_TRUE(h.TapObject("MasterStart"));
        h.Step(1);
    }
};

}  // namespace chimp::test
