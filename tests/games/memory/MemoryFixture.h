// The Memory scene on the headless harness, with helpers that read the
// cards the player would see and turn them by tapping.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "games/memory/scene/MemoryGame.h"
#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/MemoryScene.h"
#include "games/memory/scene/MemoryTile.h"
#include "kit/TutorialTable.h"

namespace memory::test {

class MemoryFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{11};

    void SetUp() override {
        h.Register(kMemoryScene, BuildMemoryScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene and waits until every card is dealt; the help panel
    // counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt(tovani::tutorials::kMemory.key, 1);
        ASSERT_TRUE(h.Load(kMemoryScene));
        h.StepSeconds(2);
    }

    MemoryGame& game() { return *engine::FindObjectOfType<MemoryGame>(true); }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    bool Shown(const std::string& name) { return h.IsActive(name); }
    // A button of one pop-up (several pop-ups hold buttons of the same name).
    bool TapIn(const std::string& panel, const std::string& button) {
        return h.TapObject("GameUI/" + panel + "/Card/" + button);
    }
    static std::string Card(int i) { return "Card" + std::to_string(i); }

    // Grid positions by pair, from the cards on the board.
    std::map<int, std::vector<int>> Pairs() {
        std::map<int, std::vector<int>> pairs;
        for (int i = 0; i < game().round().cardCount(); ++i)
            if (engine::GameObject* g = h.Find(Card(i)))
                pairs[g->GetComponent<MemoryTile>()->pairIndex].push_back(i);
        return pairs;
    }

    // Taps a card and waits until its turn has been seen.
    void Turn(int card) {
        ASSERT_TRUE(h.TapObject(Card(card))) << card;
        h.StepSeconds(kRevealSeconds + 0.05);
    }

    // Plays the whole board pair by pair, waiting `pause` seconds before each pair.
    void PlayAll(double pause = 0) {
        for (auto& [k, cards] : Pairs()) {
            if (pause > 0) h.StepSeconds(pause);
            ASSERT_EQ(cards.size(), 2u);
            Turn(cards[0]);
            Turn(cards[1]);
            h.StepSeconds(1.1);  // the pair's removal
        }
        h.StepSeconds(1);
    }
};

}  // namespace memory::test
