// The controller a game scene starts from: its components in waking order,
// and the help handed to a game that keeps it in a `tutorial` field.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "kit/BackToStartMenu.h"
#include "kit/GameSceneFrame.h"

namespace tovani::kit {
namespace {

struct Help : engine::Component {};
struct GameWithHelp : engine::Component {
    engine::Ref<Help> tutorial;
};
struct GameWithoutHelpField : engine::Component {};

TEST(GameSceneFrame, ControllerWakesTheGameFirstAndHandsItsHelpOver) {
    engine::testing::Harness h;
    GameController<GameWithHelp, Help> placed{};
    GameController<GameWithoutHelpField, Help> plain{};
    h.Register("S", [&](engine::Scene&) {
        placed = PlaceGameController<GameWithHelp, Help>("Game");
        plain = PlaceGameController<GameWithoutHelpField, Help>("Other");
    });
    ASSERT_TRUE(h.Load("S"));

    ASSERT_NE(placed.object, nullptr);
    EXPECT_EQ(placed.object->name, "Game");
    // Where each of the three sits among the object's components.
    const auto& parts = placed.object->components();
    auto at = [&](const engine::Component* c) {
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].get() == c) return static_cast<int>(i);
        return -1;
    };
    const int game = at(placed.game);
    const int back = at(placed.object->GetComponent<BackToStartMenu>());
    const int help = at(placed.help);
    ASSERT_GE(game, 0);
    EXPECT_LT(game, back);
    EXPECT_LT(back, help);
    EXPECT_EQ(placed.game->tutorial.get(), placed.help);

    ASSERT_NE(plain.help, nullptr);
    EXPECT_EQ(plain.object->GetComponent<Help>(), plain.help);
}

}  // namespace
}  // namespace tovani::kit
