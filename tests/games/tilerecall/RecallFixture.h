// The tile recall scene on the headless harness, with helpers that read the
// targets of the level and tap tiles by their index.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/tilerecall/scene/Kestrel.h"
#include "games/tilerecall/scene/RecallKeys.h"
#include "games/tilerecall/scene/RecallScene.h"
#include "games/tilerecall/scene/UIManager.h"

namespace tilerecall::test {

class RecallFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{13};

    void SetUp() override {
        GameManager::isRestart = false;
        h.Register(kTileRecallScene, BuildTileRecallScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    void Load(bool helpSeen = true) {
        if (helpSeen) h.prefs().SetInt(tovani::tutorials::kTileRecall.key, 1);
        ASSERT_TRUE(h.Load(kTileRecallScene));
        h.Step(2);
    }

    GameManager& gm() { return *GameManager::Instance(); }
    CheckHit& hit() { return *engine::FindObjectOfType<CheckHit>(true); }
    UIManager& ui() { return *engine::FindObjectOfType<UIManager>(true); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = h.Find(name);
        return g && g->activeInHierarchy();
    }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    engine::Image* TileImage(int index) {
        engine::GameObject* g = h.Find("Tile" + std::to_string(index));
        return g ? g->GetComponent<engine::Image>() : nullptr;
    }
    bool Open(int index) {
        engine::Image* img = TileImage(index);
        return img && img->color == gm().openedSpriteColor;
    }
    void TapTile(int index) {
        ASSERT_TRUE(h.TapObject("Tile" + std::to_string(index))) << index;
        h.Step(1);
    }
    // Starts a game and waits until the first level's taps are open.
    void StartAndWaitForTaps() {
        ASSERT_TRUE(h.TapObject("StartGame"));
        h.Step(1);
        h.StepSeconds(0.8 + 0.9 + 0.05);
        ASSERT_TRUE(hit().canClick);
    }
    // Finds every target of the current level, then waits for the next one.
    void WinLevel() {
        const std::vector<int> targets = hit().level().targets();
        for (int t : targets) TapTile(t);
        h.StepSeconds(0.4 + 0.8 + 0.8 + 0.9 + 0.1);
    }
    int NonTarget() {
        for (int k = 0; k < static_cast<int>(hit().pics.size()); ++k)
            if (!hit().level().IsTarget(k)) return k;
        return -1;
    }
};

}  // namespace tilerecall::test
