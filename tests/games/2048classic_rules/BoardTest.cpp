// Tests of the classic 2048 board: lines, moves and their events, new tiles,
// score, win and loss.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "games/2048classic/rules/Board.h"

namespace classic2048 {
namespace {

// Answers draws from a queue; an empty queue answers the lowest value.
struct Scripted {
    // The board takes two draws for each new tile, first the index of the empty cell and then the
    // number, so answers are queued in pairs.
    std::deque<int> answers;
    // Counts draws answered from the empty queue too, so a test can show that the board drew
    // nothing at all.
    int calls = 0;
    // The returned function keeps a pointer to this object, so the Scripted must outlive the board
    // that uses it. The upper bound is ignored, which lets a test hand out answers beyond the
    // range asked for.
    RandomSource Source() {
        return [this](int a, int) {
            ++calls;
            if (answers.empty()) return a;
            const int v = answers.front();
            answers.pop_front();
            return v;
        };
    }
};

// Always the lowest value: new tiles go to the first empty cell and are 4s.
RandomSource Lowest() {
    return [](int a, int) { return a; };
}

// The board without the new tile, to look at what the move itself did.
Grid WithoutSpawn(const Board& board, const MoveResult& result) {
    Grid g = board.Values();
    // The new tile went into a cell the move had left empty, so writing 0 there gives the position
    // before it. When nothing was spawned the grid is returned as it is.
    if (result.spawned) g[result.spawned->at.row][result.spawned->at.col] = 0;
    return g;
}

// Each row is played as row 0 of an otherwise empty board, pushed to the right. A tile made by a
// merge does not merge again in the same move, and pairs are formed from the wall outwards.
TEST(Board2048Line, SlidesAndMergesTowardsTheWall) {
    struct Case {
        Grid::Row before;
        Grid::Row after;
        int score;
    };
    // In {2, 2, 4, 8} the two 2s make a 4 that stays beside the old 4, giving {0, 4, 4, 8} and 4
    // points. In {4, 4, 4, 0} the pair nearest the wall merges, so the result is {0, 0, 4, 8} and
    // not {0, 0, 8, 4}.
    const Case cases[] = {
        {{2, 2, 2, 2}, {0, 0, 4, 4}, 8}, {{2, 2, 2, 0}, {0, 0, 2, 4}, 4},
        {{4, 0, 2, 2}, {0, 0, 4, 4}, 4}, {{2, 2, 4, 8}, {0, 4, 4, 8}, 4},
        {{4, 4, 8, 0}, {0, 0, 8, 8}, 8}, {{2, 0, 0, 2}, {0, 0, 0, 4}, 4},
        {{8, 4, 4, 0}, {0, 0, 8, 8}, 8}, {{2, 0, 4, 0}, {0, 0, 2, 4}, 0},
        {{4, 4, 4, 0}, {0, 0, 4, 8}, 8}, {{16, 16, 32, 32}, {0, 0, 32, 64}, 96},
    };
    for (const Case& c : cases) {
        Grid g{};
        g[0] = c.before;
        Board board(Lowest(), g);
        const MoveResult result = board.Move(MoveDirection::Right);
        EXPECT_TRUE(result.changed);
        // The new tile must be taken out first: Lowest() puts it at (0,0), which is empty after
        // each of these moves and lies in the very row being compared.
        EXPECT_EQ(WithoutSpawn(board, result)[0], c.after) << c.before[0] << c.before[1];
        EXPECT_EQ(result.scoreGained, c.score);
        // A board built from a grid starts with a score of 0, so after one move the total equals
        // what that move gained.
        EXPECT_EQ(board.Score(), c.score);
    }
}

TEST(Board2048Move, EachDirectionSlidesTowardsItsWall) {
    // [2,2,4,8] laid along each direction, far end first.
    struct Case {
        MoveDirection direction;
        std::array<Cell, 4> line;  // from the far end to the wall
    };
    const Case cases[] = {
        {MoveDirection::Right, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}}},
        {MoveDirection::Left, {{{2, 3}, {2, 2}, {2, 1}, {2, 0}}}},
        {MoveDirection::Up, {{{3, 1}, {2, 1}, {1, 1}, {0, 1}}}},
        {MoveDirection::Down, {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}},
    };
    const int before[4] = {2, 2, 4, 8};
    const int after[4] = {0, 4, 4, 8};
    for (const Case& c : cases) {
        Grid g{};
        // Index 0 is the cell farthest from the wall and index 3 the one at the wall, so the same
        // before and after values serve all four directions.
        for (int k = 0; k < 4; ++k) g[c.line[k].row][c.line[k].col] = before[k];
        Board board(Lowest(), g);
        const MoveResult result = board.Move(c.direction);
        const Grid moved = WithoutSpawn(board, result);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(moved[c.line[k].row][c.line[k].col], after[k])
                << static_cast<int>(c.direction) << " at " << k;
        }
        // Only the far 2 travels, one cell onto the other 2. Tiles that stay where they are report
        // no slide, and the slide carries the value from before the merge.
        EXPECT_EQ(result.slides, (std::vector<Slide>{{c.line[0], c.line[1], 2}}));
        // The merge names the cell where the pair met and the new value, 4, which is also the
        // score gained.
        EXPECT_EQ(result.merges, (std::vector<Merge>{{c.line[1], 4}}));
        EXPECT_EQ(result.scoreGained, 4);
    }
}

TEST(Board2048Move, EventsOfAFullLineMerge) {
    Grid g{};
    g[3] = {2, 2, 2, 2};
    Board board(Lowest(), g);
    const MoveResult result = board.Move(MoveDirection::Right);
    // Slides are listed from the far end towards the wall, and the vectors are compared in order.
    // The tile at (3,3) does not move, so three slides describe four tiles. Both tiles of the
    // second pair travel to (3,2), which the third tile leaves in the same move.
    EXPECT_EQ(result.slides,
              (std::vector<Slide>{{{3, 0}, {3, 2}, 2}, {{3, 1}, {3, 2}, 2}, {{3, 2}, {3, 3}, 2}}));
    // Merges come in the opposite order, the one at the wall first.
    EXPECT_EQ(result.merges, (std::vector<Merge>{{{3, 3}, 4}, {{3, 2}, 4}}));
}

TEST(Board2048Move, MoveThatChangesNothingAddsNoTile) {
    Grid g{};
    g[0] = {2, 4, 8, 16};
    // This tile already rests at the right wall. The row also leaves cells empty, so the missing
    // new tile is due to the unchanged board and not to a lack of room.
    g[1] = {0, 0, 0, 4};
    Scripted random;
    Board board(random.Source(), g);
    const MoveResult result = board.Move(MoveDirection::Right);
    EXPECT_FALSE(result.changed);
    EXPECT_FALSE(result.spawned);
    EXPECT_TRUE(result.slides.empty());
    EXPECT_EQ(result.scoreGained, 0);
    EXPECT_EQ(board.Values(), g);
    // A move without effect must not use up a draw, or it would shift the tiles that follow.
    EXPECT_EQ(random.calls, 0);
    EXPECT_FALSE(result.lost);
}

TEST(Board2048Generate, PicksAmongEmptyCellsRowByRowAndATwoOrAFour) {
    Grid g{};
    g[0] = {2, 0, 2, 0};  // empty cells in order: (0,1), (0,3), (1,0), ...
    Scripted random;
    // Two tiles' worth of draws: index 2 with number 0, then index 0 with number 7.
    random.answers = {2, 0, 0, 7};
    Board board(random.Source(), g);
    EXPECT_EQ(board.Generate(), (Spawn{{1, 0}, 4}));  // third empty cell, number 0 → 4
    EXPECT_EQ(board.Generate(), (Spawn{{0, 1}, 2}));  // number 7 → 2
    EXPECT_EQ(random.calls, 4);

    Scripted lost;
    lost.answers = {99, 42};  // a source out of range still picks an existing cell
    Board strayed(lost.Source(), g);
    const auto spawn = strayed.Generate();
    ASSERT_TRUE(spawn);
    // Looked up in the starting grid, where 0 means the cell was free before the tile was placed.
    EXPECT_EQ(g[spawn->at.row][spawn->at.col], 0);
}

TEST(Board2048Generate, FullBoardGetsNothing) {
    Grid g{};
    // The rows are identical, so equal tiles stand above each other and moves exist. Generate()
    // still adds nothing, because it needs an empty cell and not merely a possible move.
    for (int r = 0; r < kDefaultSize; ++r) g[r] = {2, 4, 2, 4};
    Scripted random;
    Board board(random.Source(), g);
    EXPECT_FALSE(board.Generate());
    EXPECT_EQ(random.calls, 0);
}

TEST(Board2048Generate, AboutOneFourInTen) {
    std::mt19937 gen(2048);
    RandomSource random = [&](int a, int b) {
        // The source's upper bound is exclusive while the distribution includes both ends, hence b
        // - 1.
        return std::uniform_int_distribution<int>(a, b - 1)(gen);
    };
    Board board(random);
    int fours = 0;
    int tiles = 0;
    int corner = 0;
    constexpr int kGames = 4000;
    for (int i = 0; i < kGames; ++i) {
        for (const Spawn& s : board.NewGame()) {
            ++tiles;
            if (s.value == 4) ++fours;
            if (s.at == Cell{3, 3}) ++corner;
            EXPECT_TRUE(s.value == 2 || s.value == 4);
        }
    }
    EXPECT_EQ(tiles, 2 * kGames);
    // Of 8000 tiles about 800 should be 4s; the tolerance allows 120 either way.
    EXPECT_NEAR(static_cast<double>(fours) / tiles, 0.1, 0.015);
    // The second tile of a game has only 15 cells to choose from, but it reaches the corner with
    // chance 15/16 * 1/15, again 1/16. About 500 of the 8000 tiles are expected there.
    EXPECT_NEAR(static_cast<double>(corner) / tiles, 1.0 / 16, 0.015);
}

TEST(Board2048Start, NewGamePlacesTwoTilesAndResetsTheScore) {
    Grid g{};
    g[0] = {2, 2, 0, 0};
    Board board(Lowest(), g);
    board.Move(MoveDirection::Left);
    // The score has to be above 0 here, otherwise the reset checked below would prove nothing.
    ASSERT_EQ(board.Score(), 4);
    const auto spawns = board.NewGame();
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_NE(spawns[0].at, spawns[1].at);
    EXPECT_EQ(board.Score(), 0);
    int tiles = 0;
    for (int r = 0; r < kDefaultSize; ++r) {
        // Each occupied cell adds 1. A total of two shows that the tiles of the earlier game are
        // gone.
        for (int c = 0; c < kDefaultSize; ++c) tiles += board.At(r, c) != 0;
    }
    EXPECT_EQ(tiles, 2);
}

// Rows 1-3 are full with no equal neighbours, so a move to the right changes
// row 0 only, and leaves exactly (0,0) empty for the new tile.
Grid StuckBelow(Grid::Row top) {
    Grid g{};
    // The top row must hold one pair that merges to the right and no other equal neighbours: {16,
    // 16, 4, 8} becomes {0, 32, 4, 8}.
    g[0] = top;
    g[1] = {4, 64, 128, 256};
    g[2] = {16, 8, 16, 32};
    g[3] = {64, 128, 256, 512};
    return g;
}

TEST(Board2048End, LastCellFilledLosesOnlyWithoutEqualNeighbours) {
    struct Case {
        int numberDraw;  // 0 gives a 4, anything else a 2
        bool lost;
    };
    // The new tile lands at (0,0) above a 4.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        Scripted random;
        // Index 0 is the only empty cell. A 2 there has 32 beside it and 4 below, so the game is
        // lost; a 4 matches the 4 below and the game goes on.
        random.answers = {0, c.numberDraw};
        Board board(random.Source(), StuckBelow({16, 16, 4, 8}));
        const MoveResult result = board.Move(MoveDirection::Right);
        ASSERT_TRUE(result.spawned);
        EXPECT_EQ(result.spawned->at, (Cell{0, 0}));
        EXPECT_EQ(result.lost, c.lost);
        EXPECT_EQ(board.IsOver(), c.lost);
        EXPECT_FALSE(result.won);
    }
}

TEST(Board2048End, WinningMoveThatFillsTheBoardIsAWinNotALoss) {
    Scripted random;
    random.answers = {0, 1};  // a 2 at (0,0): no move is left afterwards
    Board board(random.Source(), StuckBelow({1024, 1024, 4, 8}));
    const MoveResult result = board.Move(MoveDirection::Right);
    EXPECT_TRUE(result.won);
    EXPECT_FALSE(result.lost);
    EXPECT_TRUE(result.spawned);  // the winning move still places its tile
    // CanMove() looks at the tiles alone. The board is stuck, yet the win takes precedence over
    // the loss.
    EXPECT_FALSE(board.CanMove());
    EXPECT_TRUE(board.HasWon());
    EXPECT_TRUE(board.IsOver());
    EXPECT_EQ(result.scoreGained, 2048);
}

TEST(Board2048End, NoMovesAfterTheGameEnds) {
    Grid g{};
    g[2] = {1024, 1024, 1024, 1024};
    Board board(Lowest(), g);
    const MoveResult win = board.Move(MoveDirection::Left);
    EXPECT_TRUE(win.won);
    EXPECT_EQ(win.merges, (std::vector<Merge>{{{2, 0}, 2048}, {{2, 1}, 2048}}));
    const Grid frozen = board.Values();
    // Sliding right would move and merge the two 2048s, so the unchanged board comes from the
    // finished game and not from the position.
    const MoveResult after = board.Move(MoveDirection::Right);
    EXPECT_FALSE(after.changed);
    // The result tells whether this very move won, not whether the game has been won.
    EXPECT_FALSE(after.won);
    EXPECT_EQ(board.Values(), frozen);
    EXPECT_EQ(board.Score(), 4096);
}

TEST(Board2048End, CanMoveNeedsAnEmptyCellOrEqualNeighbours) {
    // A chequerboard of 2s and 4s: no two neighbours are equal and no cell is empty.
    Grid full{};
    full[0] = {2, 4, 2, 4};
    full[1] = {4, 2, 4, 2};
    full[2] = {2, 4, 2, 4};
    full[3] = {4, 2, 4, 2};
    // CanMove() draws no random numbers, so the board can do without a source here.
    EXPECT_FALSE(Board(nullptr, full).CanMove());
    Grid vertical = full;
    vertical[3][3] = 4;  // equal to the tile above
    EXPECT_TRUE(Board(nullptr, vertical).CanMove());
    Grid horizontal = full;
    horizontal[0][0] = 4;  // equal to its right neighbour
    EXPECT_TRUE(Board(nullptr, horizontal).CanMove());
    Grid hole = full;
    hole[1][2] = 0;
    EXPECT_TRUE(Board(nullptr, hole).CanMove());
}

}  // namespace
}  // namespace classic2048
