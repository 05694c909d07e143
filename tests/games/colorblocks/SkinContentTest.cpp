// The shipped block skins and colours: enough skins, each a complete square
// template with a look of its own, one free skin first, and five display
// colours far enough apart to tell at a glance.
#include <cmath>
#include <set>

#include "BlocksFixture.h"
#include "base/Skins.h"
#include "games/colorblocks/scene/BlockSkins.h"
#include "games/colorblocks/scene/BlocksPalette.h"

namespace colorblocks::test {
namespace {

// The shipped list and the manager's templates are walked side by side by index, so the two must
// keep the same order. A template has to be inactive, carry its square unit with an animator and
// at least one layer, and know its own name and place in the list.
TEST_F(BlocksFixture, EveryShippedSkinIsACompleteTemplateWithALookOfItsOwn) {
    Load();
    const auto& shipped = ShippedSkins();
    auto* skins = CharacterManagerBlocks::Instance();
    ASSERT_GE(shipped.size(), 6u);
    ASSERT_EQ(skins->characters.size(), shipped.size());
    std::set<std::string> names;
    std::set<std::string> looks;
    for (size_t i = 0; i < shipped.size(); ++i) {
        SCOPED_TRACE(shipped[i].name);
        // Names serve directly as preference keys for bought skins, so each one must already be in
        // the form SkinKey produces.
        EXPECT_EQ(shipped[i].name, tovani::base::SkinKey(shipped[i].name));
        EXPECT_TRUE(names.insert(shipped[i].name).second) << "names are keys: they must differ";
        EXPECT_EQ(shipped[i].isFree, i == 0) << "the first skin, and only it, is free";
        if (!shipped[i].isFree) {
            EXPECT_GT(shipped[i].price, 0);
        }
        engine::GameObject* t = skins->characters[i].get();
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->activeSelf());
        auto* unit = t->GetComponent<PentominoUnit>();
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->animator.get(), nullptr);
        ASSERT_FALSE(unit->layers.empty());
        std::string look;
        bool follows = false;
        for (const SkinLayer& layer : unit->layers) {
            ASSERT_TRUE(layer.renderer);
            ASSERT_TRUE(layer.renderer->sprite);
            // The small tolerance absorbs float rounding; a wider layer would spill over the
            // neighbouring square.
            EXPECT_LE(layer.renderer->size.x, kSquareSide + 1e-4f);
            follows = follows || layer.follows;
            // A look is the ordered list of shape, width and shade. Height and colour are left
            // out, so skins that differ only in those count as the same.
            look += std::to_string(static_cast<int>(layer.renderer->sprite->shape)) + ":" +
                    std::to_string(layer.renderer->size.x) + ":" + std::to_string(layer.shade) +
                    ";";
        }
        EXPECT_TRUE(follows) << "some layer shows the square's colour";
        EXPECT_TRUE(looks.insert(look).second) << "two skins look the same";
        auto* info = t->GetComponent<CharacterBlocks>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->characterName, shipped[i].name);
        EXPECT_EQ(info->characterSequenceNumber, static_cast<int>(i));
    }
}

TEST_F(BlocksFixture, APieceMadeWithoutASkinStillDrawsItsSquaresInTheirColours) {
    Play();
    engine::GameObject* g = engine::GameObject::Create("Bare", gm().pieceRoot.get());
    auto* piece = g->AddComponent<PentominoHolder>();
    // Entry 19 has two squares, and the null template forces the fallback: one plain layer per
    // square, tinted from the palette at index 2 for Red and 3 for Green.
    piece->CreatePentoMino(19, {{{0, 0}, pentominoColor::Red}, {{0, 1}, pentominoColor::Green}},
                           nullptr);
    ASSERT_EQ(piece->pentominoUnitList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* unit = piece->pentominoUnitList[i].get();
        ASSERT_EQ(unit->layers.size(), 1u);
        EXPECT_EQ(unit->layers[0].renderer->color, palette::kColorList[i == 0 ? 2 : 3]);
    }
}

TEST(BlocksPalette, TheFiveSquareColoursAreFarApart) {
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            const engine::Color x = palette::kColorList[a], y = palette::kColorList[b];
            // This is the straight-line distance in RGB. A gap of 0.2 in all three channels gives
            // about 0.35 and passes, while 0.17 in each gives about 0.29 and fails.
            const float d = std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) +
                                      (x.b - y.b) * (x.b - y.b));
            EXPECT_GT(d, 0.3f) << a << " and " << b;
        }
        // Every colour stands out from an empty cell.
        const engine::Color x = palette::kColorList[a], e = palette::kGridDefault;
        // Channel sums are compared here, not distance, so a colour of another hue but the same
        // sum as the empty cell fails.
        EXPECT_GT(std::fabs((x.r + x.g + x.b) - (e.r + e.g + e.b)), 0.5f) << a;
    }
}

}  // namespace
}  // namespace colorblocks::test
