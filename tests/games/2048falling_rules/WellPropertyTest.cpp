// Random games against a deliberately simple model of the well: the settled
// tiles in a plain grid, the falling tile apart from it, a column closing at
// once (what is above moves down one cell), and the merge checked at the end
// of each closing queued until the step that started it is over. The well
// closes its columns one cell per frame; once its routines have run out
// between two fall steps it must agree with the model cell for cell.
#include <deque>
#include <utility>

#include "WellFixture.h"

namespace _2048FALLING::test {
namespace {

constexpr int kRows = maxRow;
constexpr int kCols = maxCol;

struct Model {
    Grid g{};  // settled tiles only
    int r = 0, c = 2, v = 2;
    bool steer = true;
    bool over = false;
    int score = 0;
    std::deque<std::pair<int, int>> ends;  // DropD due when a closing ends

    int At(int row, int col) const {
        if (row < 0 || row >= kRows || col < 0 || col >= kCols) return 0;
        return g[row][col];
    }
    void Add(int value) {
        if (!over) score += value;
    }

    // What is above (row, col) moves down one cell; then, later, DropD.
    void Close(int row, int col) {
        if (row == 0 || g[row - 1][col] == 0) return;
        for (int i = row; i >= 1; --i) g[i][col] = g[i - 1][col];
        g[0][col] = 0;
        ends.emplace_back(row, col);
    }
    void DropD(int row, int col) {
        const int x = At(row, col);
        if (row > kRows - 2 || x <= 0 || At(row + 1, col) != x) return;
        g[row][col] = 2 * x;
        Add(2 * x);
        g[row + 1][col] = 0;
        Close(row + 1, col);
        DropDLR(row + 1, col);
    }
    void DropSide(int row, int col, int side) {
        const int x = At(row, col);
        if (x <= 0 || At(row, col + side) != x) return;
        g[row][col] = 2 * x;
        Add(2 * x);
        g[row][col + side] = 0;
        Close(row, col + side);
    }
    void DropDLR(int row, int col) {
        const int x = At(row, col);
        if (x <= 0) return;
        const bool right = At(row, col + 1) == x;
        const bool left = At(row, col - 1) == x;
        const bool down = At(row + 1, col) == x;
        const int n = right + left + down;
        if (n >= 2) {
            g[row][col] = (n + 1) * x;
            Add((n + 1) * x);
            if (right) g[row][col + 1] = 0;
            if (left) g[row][col - 1] = 0;
            if (down) g[row + 1][col] = 0;
            if (right) Close(row, col + 1);
            if (left) Close(row, col - 1);
            if (down) Close(row + 1, col);
        } else if (right) {
            DropSide(row, col, +1);
        } else if (left) {
            DropSide(row, col, -1);
        } else if (down) {
            DropD(row, col);
        }
    }

    // The falling tile's landing merges.
    bool Land() {
        const bool L = At(r, c - 1) == v;
        const bool R = At(r, c + 1) == v;
        const bool D = r < kRows - 1 && At(r + 1, c) == v;
        const int n = L + R + D;
        if (n == 0) return false;
        v *= n + 1;
        Add(v);
        if (L) g[r][c - 1] = 0;
        if (R) g[r][c + 1] = 0;
        if (D) g[r + 1][c] = 0;
        if (n == 1 && D) ++r;  // only below: the tile takes the lower cell
        if (L) Close(r, c - 1);
        if (R) Close(r, c + 1);
        return true;
    }

    void Move(int side) {
        if (!steer) return;
        const int to = c + side;
        if (to >= 0 && to < kCols && g[r][to] == 0) c = to;
    }

    // One fall step; true when the tile came to rest (it joins the grid).
    bool Step() {
        bool rested = false;
        if (!steer) Land();
        if (r == kRows - 1 || g[r + 1][c] != 0) {
            if (Land()) {
                steer = false;
            } else {
                if (r == 0) over = true;
                g[r][c] = v;
                rested = true;
            }
        } else {
            ++r;
        }
        while (!ends.empty()) {
            const auto [row, col] = ends.front();
            ends.pop_front();
            DropD(row, col);
        }
        return rested;
    }

    void Spawn(int col, int value) {
        if (g[0][col] != 0) {
            over = true;
            return;
        }
        r = 0;
        c = col;
        v = value;
        steer = true;
    }

    // The grid with the falling tile in it.
    Grid Shown() const {
        Grid s = g;
        if (!over) s[r][c] = v;
        return s;
    }
};

Grid WithoutMarker(Grid g) {
    for (auto& row : g)
        for (int& x : row)
            if (x == kMarker) x = 0;
    return g;
}

// Many thousands of drops, steered at random, frame by frame.
TEST(FallingWellModel, RandomGamesMatchTheSimpleModel) {
    long long drops = 0;
    long long settledMerges = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestWell t({}, seed);
        tovani::base::RandomRange moves(seed * 7919u + 1);
        t.well.NewGame();
        Model m;
        m.Spawn(t.well.isCol, t.well.numberData);
        std::string trail;
        for (int step = 0; step < 5000 && !m.over; ++step) {
            const int roll = moves.Range(0, 10);
            const int side = roll < 2 ? -1 : roll < 4 ? 1 : 0;
            if (side != 0) {
                t.well.MoveByKey(side < 0 ? MoveDirection::Left : MoveDirection::Right);
                m.Move(side);
            }
            const int before = m.score;
            t.well.onFramper();
            const bool rested = m.Step();
            t.Settle();
            if (rested) ++drops;
            if (rested && !m.over) {
                ASSERT_EQ(t.well.isRow, 0);
                m.Spawn(t.well.isCol, t.well.numberData);
            }
            trail += Show(m.Shown()) + "\n";
            ASSERT_EQ(t.well.ClosingCount(), 0);
            ASSERT_EQ(t.well.gameState == GameState2048::GameOver, m.over) << trail;
            ASSERT_EQ(Show(WithoutMarker(t.well.AllTiles())), Show(m.Shown())) << trail;
            ASSERT_EQ(t.score, m.score) << trail;
            if (!m.over) {
                ASSERT_EQ(t.well.isRow, m.r);
                ASSERT_EQ(t.well.isCol, m.c);
                ASSERT_EQ(t.well.numberData, m.v);
            }
            if (m.score - before > 0 && !m.steer) ++settledMerges;
            if (trail.size() > 4000) trail.erase(0, trail.size() - 4000);
        }
        ASSERT_TRUE(m.over) << "a game ends";
    }
    EXPECT_GT(drops, 20000);
    EXPECT_GT(settledMerges, 1000) << "the games merged often";
}

// The marker of the next tile sits above the well only: on every frame of
// random games at play speed it is on the top cell of the announced column
// (unless the falling tile covers it) and nowhere else, however the columns
// close beneath it.
TEST(FallingWellModel, TheMarkerStaysOnTopOfTheAnnouncedColumn) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestWell t({}, seed);
        tovani::base::RandomRange moves(seed * 104729u);
        t.well.NewGame();
        for (int frame = 0; frame < 20000 && t.well.gameState == GameState2048::Playing; ++frame) {
            const int roll = moves.Range(0, 20);
            if (roll < 2) t.well.MoveByKey(roll == 0 ? MoveDirection::Left : MoveDirection::Right);
            t.well.Tick(moves.Range(0, 4) == 0 ? 0.1f : 1.f / 60);
            if (t.well.gameState != GameState2048::Playing) break;
            const Grid& g = t.well.AllTiles();
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c)
                    if (g[r][c] == kMarker)
                        ASSERT_TRUE(r == 0 && c == t.well.isColRandom)
                            << "a marker at " << r << "," << c << ": " << Show(g);
            ASSERT_NE(g[0][t.well.isColRandom], 0) << "no marker: " << Show(g);
        }
    }
}

}  // namespace
}  // namespace _2048FALLING::test
