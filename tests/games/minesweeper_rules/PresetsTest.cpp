// The board sizes: each preset's mines are laid around the first opened tile,
// exactly as many as it names, never on that tile (nor, where there is room,
// beside it), over many seeds and first taps; the classic board stays the
// default, and a stored choice out of range falls back to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "games/minesweeper/rules/Presets.h"

namespace minesweeper {
namespace {

RandomSource Seeded(std::mt19937& rng) {
    return [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
}

TEST(PresetsTest, TheClassicBoardIsTheDefaultAndKeepsItsKey) {
    EXPECT_EQ(PresetAt(0).mines, 0);
    EXPECT_EQ(PresetAt(0).bestKey, "BestTime");
    for (int stored : {-1, kPresetCount, 1000}) EXPECT_EQ(&PresetAt(stored), &kPresets[0]);
    std::set<std::string_view> keys;
    for (const Preset& p : kPresets) keys.insert(p.bestKey);
    EXPECT_EQ(keys.size(), static_cast<size_t>(kPresetCount)) << "each size has its own best time";
    EXPECT_EQ(std::vector<int>({PresetAt(1).rows, PresetAt(1).cols, PresetAt(1).mines}),
              std::vector<int>({9, 9, 10}));
    EXPECT_EQ(std::vector<int>({PresetAt(2).rows, PresetAt(2).cols, PresetAt(2).mines}),
              std::vector<int>({16, 16, 40}));
    EXPECT_EQ(std::vector<int>({PresetAt(3).rows, PresetAt(3).cols, PresetAt(3).mines}),
              std::vector<int>({16, 30, 99}));
}

// A first tap anywhere (corners and edges included), on every preset, over
// many seeds: the tap opens a tile with no mine next to it, and the board
// holds exactly the preset's mines.
TEST(PresetsTest, TheFirstTapIsNeverAMineOverManySeeds) {
    std::mt19937 rng(2027);
    for (int index = 1; index < kPresetCount; ++index) {
        const Preset& p = PresetAt(index);
        SCOPED_TRACE(std::string(p.name));
        for (int trial = 0; trial < 400; ++trial) {
            const Cell first{trial % 4 == 0 ? 0 : static_cast<int>(rng() % p.rows),
                             trial % 4 == 1 ? p.cols - 1 : static_cast<int>(rng() % p.cols)};
            const std::vector<Cell> mines = LayMines(p.rows, p.cols, p.mines, first, Seeded(rng));
            ASSERT_EQ(static_cast<int>(mines.size()), p.mines);
            std::set<std::pair<int, int>> distinct;
            for (const Cell& m : mines) {
                ASSERT_TRUE(m.row >= 0 && m.row < p.rows && m.col >= 0 && m.col < p.cols);
                ASSERT_FALSE(std::abs(m.row - first.row) <= 1 && std::abs(m.col - first.col) <= 1)
                    << "a mine at or next to the first tap";
                distinct.insert({m.row, m.col});
            }
            ASSERT_EQ(distinct.size(), mines.size());

            MineField field = MineField::WithMines(p.rows, p.cols, mines);
            const TapResult r = field.Tap(first.row, first.col, false);
            ASSERT_NE(r.outcome, TapOutcome::Lost);
            EXPECT_EQ(field.AdjacentCount(first.row, first.col), 0);
            EXPECT_GT(r.revealed.size(), 1u) << "the first tap opens an area";
        }
    }
}

// Every tile but the first is as likely to hold a mine: over many layings
// each tile's share stays near mines / (tiles - 9).
TEST(PresetsTest, MinesAreSpreadEvenlyOverTheOtherTiles) {
    std::mt19937 rng(7);
    const Preset& p = PresetAt(1);
    const Cell first{4, 4};
    std::vector<int> hits(static_cast<size_t>(p.rows * p.cols), 0);
    constexpr int kLayings = 4000;
    for (int i = 0; i < kLayings; ++i)
        for (const Cell& m : LayMines(p.rows, p.cols, p.mines, first, Seeded(rng)))
            ++hits[static_cast<size_t>(m.row * p.cols + m.col)];
    const double expected = kLayings * static_cast<double>(p.mines) / (p.rows * p.cols - 9);
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c) {
            const int n = hits[static_cast<size_t>(r * p.cols + c)];
            if (std::abs(r - first.row) <= 1 && std::abs(c - first.col) <= 1)
                EXPECT_EQ(n, 0);
            else
                EXPECT_NEAR(n, expected, expected * 0.25) << r << "," << c;
        }
}

// Too little room: the first tile's neighbours take mines before the count
// is cut, and the first tile itself never does.
TEST(PresetsTest, ACrowdedBoardStillSparesTheFirstTile) {
    std::mt19937 rng(3);
    struct Case {
        int rows, cols, mines, expected;
    };
    for (const Case& c : {Case{3, 3, 5, 5}, Case{3, 3, 20, 8}, Case{2, 2, 9, 3}, Case{0, 4, 2, 0},
                          Case{4, 4, 0, 0}}) {
        const std::vector<Cell> mines = LayMines(c.rows, c.cols, c.mines, {1, 1}, Seeded(rng));
        EXPECT_EQ(static_cast<int>(mines.size()), c.expected) << c.rows << "x" << c.cols;
        for (const Cell& m : mines) EXPECT_FALSE(m.row == 1 && m.col == 1);
    }
}

}  // namespace
}  // namespace minesweeper
