// The look of the Classic 2048 scene: the colour ramp per value, numbers
// that shrink only for long values, a bad value that keeps the look, and
// the grid fitter that gives 16 equal cells.
#include "Game2048CFixture.h"
#include "engine/ui/Layout.h"
#include "games/2048classic/scene/AutoGridLayout.h"
#include "games/2048classic/scene/TileStyleHolder2048C.h"

namespace classic2048::test {
namespace {

TEST(Look2048C, EachValueTakesItsStyleAndLongNumbersShrink) {
    Game2048C g;
    g.Load();
    Tile2048C* tile = g.Cell(1, 1);
    const std::vector<TileStyle> ramp = ClassicTileStyles();
    ASSERT_EQ(ramp.size(), 12u);
    int lastFont = 1 << 20;
    for (size_t i = 0; i < ramp.size(); ++i) {
        const int value = 2 << i;
        SCOPED_TRACE(value);
        EXPECT_EQ(ramp[i].Number, value);
        EXPECT_EQ(TileStyleHolder2048C::StyleIndex(value), static_cast<int>(i));
        tile->SetNumber(value);
        EXPECT_EQ(tile->TileImage->color, ramp[i].TileColor);
        EXPECT_EQ(tile->TileText->color, ramp[i].TextColor);
        EXPECT_EQ(tile->TileText->text, std::to_string(value));
        EXPECT_TRUE(tile->TileImage->gameObject()->activeSelf());
        const int font = tile->TileText->fontSize;
        EXPECT_LE(font, lastFont);
        lastFont = font;
        // Bold digits are about 0.6 em wide: the number stays inside its tile.
        EXPECT_LT(0.6f * static_cast<float>(font * std::to_string(value).size()),
                  tile->TileImage->transform()->rect().width);
    }
    tile->SetNumber(8);
    const int twoDigits = (tile->SetNumber(64), tile->TileText->fontSize);
    tile->SetNumber(1024);
    EXPECT_LT(tile->TileText->fontSize, twoDigits);
    EXPECT_GT(twoDigits, 80);  // large numbers on a 220-unit tile
    // Every colour of the ramp is its own.
    for (size_t i = 0; i < ramp.size(); ++i)
        for (size_t k = i + 1; k < ramp.size(); ++k)
            EXPECT_NE(ramp[i].TileColor, ramp[k].TileColor);

    tile->SetNumber(0);
    EXPECT_FALSE(tile->TileImage->gameObject()->activeSelf());
}

TEST(Look2048C, ValueOutsideTheTableLogsAndKeepsTheLook) {
    Game2048C g;
    g.Load();
    Tile2048C* tile = g.Cell(2, 2);
    tile->SetNumber(16);
    const engine::Color color = tile->TileImage->color;
    for (int bad : {3, 8192, -2}) {
        SCOPED_TRACE(bad);
        g.h.log().Clear();
        tile->SetNumber(bad);
        EXPECT_TRUE(g.h.log().Has(engine::LogLevel::Error,
                                  "Check the numbers that you pass to ApplyStyle!"));
        EXPECT_EQ(tile->TileImage->color, color);
        EXPECT_EQ(tile->TileText->text, "16");
    }
}

TEST(Look2048C, BoardCellsAreSixteenEqualSquaresInRowOrder) {
    Game2048C g;
    g.Load();
    const engine::Rect first = g.Cell(0, 0)->transform()->WorldRect();
    EXPECT_NEAR(first.width, 220, 0.01);  // (1000 - 2 x 24 padding - 3 x 24 spacing) / 4
    EXPECT_NEAR(first.height, 220, 0.01);
    for (int r = 0; r < kDefaultSize; ++r) {
        for (int c = 0; c < kDefaultSize; ++c) {
            const engine::Rect rect = g.Cell(r, c)->transform()->WorldRect();
            EXPECT_NEAR(rect.x, first.x + 244 * c, 0.01);
            EXPECT_NEAR(rect.y, first.y - 244 * r, 0.01);  // row 0 on top, y grows upwards
            EXPECT_NEAR(rect.width, 220, 0.01);
        }
    }
}

TEST(Look2048C, GridFitterCounts) {
    struct Case {
        engine::GridLayoutGroup::Constraint constraint;
        int count, children;
        float width, height;  // expected cell size in a 1000 x 600 rectangle, spacing 10 x 20
    };
    using C = engine::GridLayoutGroup::Constraint;
    const Case cases[] = {
        {C::FixedColumnCount, 4, 16, (1000 - 30) / 4.f, (600 - 60) / 4.f},
        {C::FixedColumnCount, 3, 5, (1000 - 20) / 3.f, (600 - 20) / 2.f},
        {C::FixedRowCount, 2, 5, (1000 - 20) / 3.f, (600 - 20) / 2.f},
        {C::FixedColumnCount, 0, 3, 1000, (600 - 40) / 3.f},  // a count of 0 counts as 1
        {C::Flexible, 4, 8, (1000 - 30) / 4.f, (600 - 20) / 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.children));
        engine::testing::Harness h;
        static Case current;
        current = c;
        h.Register("Grid", [](engine::Scene&) {
            auto* root = engine::Canvas::CreateRoot("Canvas");
            auto* g = engine::GameObject::CreateUI("Grid", root);
            g->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {1000, 600});
            auto* grid = g->AddComponent<AutoGridLayout>();
            grid->constraint = current.constraint;
            grid->constraintCount = current.count;
            grid->spacing = {10, 20};
            for (int i = 0; i < current.children; ++i)
                engine::GameObject::CreateUI(std::to_string(i), g);
        });
        ASSERT_TRUE(h.Load("Grid"));
        const engine::Vector2 size = h.Find("0")->transform()->sizeDelta;
        EXPECT_NEAR(size.x, c.width, 0.01);
        EXPECT_NEAR(size.y, c.height, 0.01);
        // The last child sits in the bottom-right corner of the filled rows.
        const engine::Rect grid = h.Find("Grid")->transform()->WorldRect();
        const engine::Rect last = h.Find(std::to_string(c.children - 1))->transform()->WorldRect();
        EXPECT_LE(last.xMax(), grid.xMax() + 0.01);
        EXPECT_GE(last.yMin(), grid.yMin() - 0.01);
    }
}

}  // namespace
}  // namespace classic2048::test
