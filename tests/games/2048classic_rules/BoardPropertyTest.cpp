// Randomized properties of 2048 moves over many boards of every size: a slide
// keeps the sum of the tiles, packs them against the wall, matches the
// textbook line rule, and the reported events rebuild the board.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/2048classic/rules/Board.h"

namespace classic2048 {
namespace {

// The cells of each line, starting at the wall the tiles move towards.
std::vector<std::vector<Cell>> LinesFromWall(MoveDirection direction, int n) {
    std::vector<std::vector<Cell>> lines(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            switch (direction) {
                case MoveDirection::Right:
                    lines[i].push_back({i, n - 1 - k});
                    break;
                case MoveDirection::Left:
                    lines[i].push_back({i, k});
                    break;
                case MoveDirection::Up:
                    lines[i].push_back({k, i});
                    break;
                case MoveDirection::Down:
                    lines[i].push_back({n - 1 - k, i});
                    break;
            }
        }
    }
    return lines;
}

// The textbook rule: pack the tiles against the wall, then merge equal pairs
// starting from the wall, each tile at most once.
Grid Reference(const Grid& before, MoveDirection direction, int* score) {
    Grid after(before.Size());
    *score = 0;
    for (const auto& line : LinesFromWall(direction, before.Size())) {
        std::vector<int> tiles;
        for (const Cell& c : line) {
            if (before[c.row][c.col] != 0) tiles.push_back(before[c.row][c.col]);
        }
        std::size_t out = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i, ++out) {
            int v = tiles[i];
            if (i + 1 < tiles.size() && tiles[i + 1] == v) {
                v *= 2;
                *score += v;
                ++i;
            }
            after[line[out].row][line[out].col] = v;
        }
    }
    return after;
}

long long Sum(const Grid& g) {
    long long sum = 0;
    for (int r = 0; r < g.Size(); ++r) {
        for (int c = 0; c < g.Size(); ++c) sum += g[r][c];
    }
    return sum;
}

class Board2048Property : public ::testing::TestWithParam<int> {};

TEST_P(Board2048Property, SlidesKeepTheSumPackTheTilesAndReportWhatHappened) {
    const int size = GetParam();
    std::mt19937 gen(20240601u + static_cast<unsigned>(size));
    RandomSource random = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b - 1)(gen);
    };
    std::uniform_int_distribution<int> exponent(0, 6);  // 0 = empty, else 2..64: many equal pairs
    std::uniform_int_distribution<int> pickDirection(0, 3);
    constexpr int kBoards = 3000;
    int changedMoves = 0;
    for (int n = 0; n < kBoards; ++n) {
        Grid before(size);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                const int e = exponent(gen);
                before[r][c] = e == 0 ? 0 : 1 << e;
            }
        }
        const auto direction = static_cast<MoveDirection>(pickDirection(gen));
        if (n % 4 == 0) {
            // Random large boards nearly always move; one in four is first
            // slid by the reference until it settles, so it must not.
            int ignored = 0;
            for (Grid next = Reference(before, direction, &ignored); next != before;
                 next = Reference(before, direction, &ignored))
                before = next;
        }
        Board board(random, before);
        ASSERT_EQ(board.Size(), size);
        const MoveResult result = board.Move(direction);

        int referenceScore = 0;
        const Grid reference = Reference(before, direction, &referenceScore);
        Grid moved = board.Values();
        if (result.spawned) {
            // The new tile lands on a cell the slide left empty.
            const Spawn& s = *result.spawned;
            ASSERT_EQ(reference[s.at.row][s.at.col], 0) << n;
            ASSERT_EQ(moved[s.at.row][s.at.col], s.value) << n;
            ASSERT_TRUE(s.value == 2 || s.value == 4);
            moved[s.at.row][s.at.col] = 0;
        }
        ASSERT_EQ(result.changed, moved != before) << n;
        ASSERT_EQ(result.spawned.has_value(), result.changed) << n;
        if (result.changed) ++changedMoves;

        // The sum of the tiles is kept: merges only combine values.
        ASSERT_EQ(Sum(moved), Sum(before)) << n;

        // Non-empty tiles end packed against the wall.
        for (const auto& line : LinesFromWall(direction, size)) {
            bool gap = false;
            for (const Cell& c : line) {
                if (moved[c.row][c.col] == 0) {
                    gap = true;
                } else {
                    ASSERT_FALSE(gap) << "tile after a gap, board " << n;
                }
            }
        }

        // The same result as the textbook rule, with the same score.
        ASSERT_EQ(moved, reference) << n;
        ASSERT_EQ(result.scoreGained, referenceScore) << n;
        ASSERT_EQ(board.Score(), referenceScore) << n;

        // Replaying the slides on the old board rebuilds the new one; cells
        // where two tiles land are exactly the reported merges.
        Grid replay(size);
        Grid landed(size);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                if (before[r][c] == 0) continue;
                Cell to{r, c};
                for (const Slide& s : result.slides) {
                    if (s.from == Cell{r, c}) {
                        ASSERT_EQ(s.value, before[r][c]);
                        ASSERT_NE(s.to, s.from);
                        to = s.to;
                    }
                }
                replay[to.row][to.col] += before[r][c];
                ++landed[to.row][to.col];
            }
        }
        ASSERT_EQ(replay, moved) << n;
        int gained = 0;
        std::size_t merged = 0;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                ASSERT_LE(landed[r][c], 2);
                if (landed[r][c] == 2) ++merged;
            }
        }
        ASSERT_EQ(result.merges.size(), merged) << n;
        for (const Merge& m : result.merges) {
            ASSERT_EQ(landed[m.at.row][m.at.col], 2) << n;
            ASSERT_EQ(moved[m.at.row][m.at.col], m.value) << n;
            gained += m.value;
        }
        ASSERT_EQ(gained, result.scoreGained) << n;
    }
    // The boards are varied enough to exercise both kinds of move.
    EXPECT_GT(changedMoves, kBoards / 2);
    EXPECT_LT(changedMoves, kBoards);
}

INSTANTIATE_TEST_SUITE_P(EverySize, Board2048Property, ::testing::Range(kMinSize, kMaxSize + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace classic2048
