// The title screen (TopUIMS) and the grid filler behind it.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/Grid.h"
#include "games/minesweeper/scene/MSGameScene.h"
#include "games/minesweeper/scene/TopUIMS.h"

namespace minesweeper {
namespace {

struct TitleScene {
    engine::testing::Harness h{1};
    bool gameOpened = false;
    TitleScene() {
        h.Register("MSTitle", BuildMSTitleScene);
        // The callback keeps this, so a TitleScene must stay where it was built for as long as the
        // harness can load scenes.
        h.Register(kMSGameScene, [this](engine::Scene&) { gameOpened = true; });
        h.Load("MSTitle");
    }
};

TEST(TopUIMSTitle, HelpPanelOpensAndClosesAndNewGameOpensTheGame) {
    TitleScene s;
    EXPECT_FALSE(s.h.IsActive("howToPlayPanel"));
    ASSERT_TRUE(s.h.TapObject("howToPlay"));
    EXPECT_TRUE(s.h.IsActive("howToPlayPanel"));
    ASSERT_TRUE(s.h.TapObject("htpClose"));
    EXPECT_FALSE(s.h.IsActive("howToPlayPanel"));
    ASSERT_TRUE(s.h.TapObject("newGame"));
    s.h.Step();
    EXPECT_TRUE(s.gameOpened);
}

TEST(TopUIMSTitle, NewGameOpensTheSceneNamedGameByDefault) {
    // Built without a scene, so this reads the field's own default; the title builder sets another
    // name.
    TopUIMS top;
    EXPECT_EQ(top.gameScene, "Game");
}

TEST(GridFiller, SizesCellsToFillTheRectAndAddsThemOverTheEffectTime) {
    TitleScene s;
    auto* grid = engine::FindObjectOfType<Grid>();
    ASSERT_NE(grid, nullptr);
    auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
    // 1000 wide, 8 columns, 12 apart: 1000/8 - 7*12/8 = 114.5; square cells.
    EXPECT_FLOAT_EQ(layout->cellSize.x, 114.5f);
    EXPECT_FLOAT_EQ(layout->cellSize.y, 114.5f);
    // 64 cells over 1 s, one at a time (a wait ends on the next frame at
    // the earliest, so at 60 frames a second it takes a little longer).
    s.h.StepSeconds(0.5);
    // An even pace would give 32 cells by now. The limits allow for frame rounding but exclude a
    // stalled fill and one done all at once.
    EXPECT_GT(grid->added(), 20);
    EXPECT_LT(grid->added(), 45);
    s.h.StepSeconds(1.0);
    EXPECT_EQ(grid->added(), 64);
    EXPECT_EQ(s.h.Find("grid_object")->childCount(), 64);
}

TEST(GridFiller, RectangularCellsAndPaddingFollowTheFormula) {
    engine::testing::Harness h{1};
    Grid* grid = nullptr;
    // The builder runs during Load, so grid stays null until then.
    h.Register("G", [&](engine::Scene&) {
        auto* canvas = engine::Canvas::CreateRoot("C");
        auto* cell = engine::GameObject::CreateUI("cell", canvas);
        cell->SetActive(false);
        auto* g = engine::GameObject::CreateUI("grid", canvas);
        g->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {600, 300});
        auto* layout = g->AddComponent<engine::GridLayoutGroup>();
        layout->spacing = {10, 20};
        layout->padding = {30, 10, 5, 15};
        grid = g->AddComponent<Grid>();
        grid->cell = cell;
        grid->x = 4;
        grid->y = 2;
    });
    h.Load("G");
    auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
    // 600/4 - 3*10/4 - (30 + 10)/4 = 150 - 7.5 - 10 = 132.5. The height uses the other two
    // paddings: 150 - 10 - 10 = 130.
    EXPECT_FLOAT_EQ(layout->cellSize.x, 600.f / 4 - 3 * 10.f / 4 - 40.f / 4);
    EXPECT_FLOAT_EQ(layout->cellSize.y, 300.f / 2 - 1 * 20.f / 2 - 20.f / 2);
    EXPECT_EQ(grid->added(), 8) << "no effect time: every cell at once";
}

}  // namespace
}  // namespace minesweeper
