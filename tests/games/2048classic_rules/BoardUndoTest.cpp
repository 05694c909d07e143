// Undo, redo and the saved state of the classic 2048 board.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "games/2048classic/rules/Board.h"

namespace classic2048 {
namespace {

// The generator is held by a shared pointer, so copies of the source continue one common sequence
// and keep it alive. The same seed replays the same draws within one standard library.
RandomSource Seeded(unsigned seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(*rng); };
}

RandomSource Lowest() {
    return [](int a, int) { return a; };
}

// The two tiles placed by NewGame() are not a step that can be taken back. A refused Undo() or
// Redo() returns false and leaves the state as it was.
TEST(Board2048Undo, NothingToTakeBackAtTheStart) {
    Board board(Seeded(3));
    board.NewGame();
    const BoardState start = board.State();
    EXPECT_FALSE(board.Undo());
    EXPECT_FALSE(board.Redo());
    EXPECT_EQ(board.State(), start);
}

TEST(Board2048Undo, UndoAfterAMergeGivesBackTilesAndScoreAndRedoTheSameNewTile) {
    Grid g{};
    g[0] = {2, 2, 0, 0};
    Board board(Seeded(7), g);
    const BoardState before = board.State();
    const MoveResult moved = board.Move(MoveDirection::Right);
    ASSERT_EQ(moved.scoreGained, 4);
    const BoardState after = board.State();
    ASSERT_TRUE(board.Undo());
    // The state covers the tiles, the score and the won and lost flags, so one comparison checks
    // them together.
    EXPECT_EQ(board.State(), before);
    EXPECT_EQ(board.Score(), 0);
    ASSERT_TRUE(board.Redo());
    // The random source has moved on since the move was made. Redo() therefore has to bring back
    // the recorded state instead of drawing a new tile.
    EXPECT_EQ(board.State(), after);  // the same new tile in the same cell
    EXPECT_FALSE(board.Redo());
}

TEST(Board2048Undo, ManyMovesUndoneAllTheWayAndRedoneToTheEnd) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Board board(Seeded(seed));
        board.NewGame();
        // Entry 0 is the position after NewGame(), and entry i the one after the i-th move that
        // changed the board.
        std::vector<BoardState> seen{board.State()};
        // Directions come from their own generator, apart from the one that places tiles.
        std::mt19937 moves(seed * 31);
        for (int i = 0; i < 200 && !board.IsOver(); ++i) {
            // A move without effect leaves no undo step. Recording it here would put the list out
            // of step with the board's history.
            if (board.Move(static_cast<MoveDirection>(moves() % 4)).changed)
                seen.push_back(board.State());
        }
        // Stops at 1 because each pass compares with entry i - 1; the index is unsigned and must
        // not run below 0.
        for (size_t i = seen.size() - 1; i > 0; --i) {
            ASSERT_TRUE(board.Undo()) << seed;
            ASSERT_EQ(board.State(), seen[i - 1]) << seed << " step " << i;
        }
        // The history holds exactly as many steps as there were changing moves.
        EXPECT_FALSE(board.Undo());
        for (size_t i = 1; i < seen.size(); ++i) {
            ASSERT_TRUE(board.Redo());
            ASSERT_EQ(board.State(), seen[i]) << seed << " step " << i;
        }
    }
}

TEST(Board2048Undo, ANewMoveForgetsWhatCouldBeRedone) {
    Grid g{};
    g[0] = {2, 0, 0, 0};
    Board board(Lowest(), g);
    ASSERT_TRUE(board.Move(MoveDirection::Right).changed);
    ASSERT_TRUE(board.Undo());
    ASSERT_TRUE(board.Move(MoveDirection::Down).changed);
    EXPECT_FALSE(board.Redo());
    // One undo leads back to the starting grid: the move down was recorded on top of it, and the
    // abandoned move right is no longer part of the history.
    ASSERT_TRUE(board.Undo());
    EXPECT_EQ(board.Values(), g);
}

TEST(Board2048Undo, TakingBackTheLosingMovePlaysOn) {
    // One move left: sliding right fills the last cell with no pair to merge.
    Grid g = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 4, 2, 8}}};
    // Answers the second value of a range, or the only one if there is just one. The single empty
    // cell is thus index 0 and the number is 1, a 2. The last row becomes {4, 2, 8, 2} and the
    // board is stuck; a 4 in that corner would have matched the 4 above it.
    Board board([](int a, int b) { return b - 1 == a ? a : a + 1; }, g);
    ASSERT_TRUE(board.Move(MoveDirection::Left).lost);
    ASSERT_TRUE(board.IsOver());
    ASSERT_TRUE(board.Undo());
    EXPECT_FALSE(board.IsOver());
    EXPECT_EQ(board.Values(), g);
    // The undo must clear the lost flag as well as the tiles, since a finished game refuses moves.
    EXPECT_TRUE(board.Move(MoveDirection::Left).changed);
}

TEST(Board2048Undo, NewGameForgetsTheHistory) {
    Board board(Seeded(5));
    board.NewGame();
    // Left and right cannot both leave a board of two tiles unchanged, so there is some history
    // for the second NewGame() to drop.
    for (auto d : {MoveDirection::Left, MoveDirection::Up, MoveDirection::Right}) board.Move(d);
    board.NewGame();
    EXPECT_FALSE(board.CanUndo());
}

TEST(Board2048State, RestoreTakesOnlyAGameThatCanExist) {
    Grid fine{};
    fine[1] = {2, 4, 0, 2048};
    Grid full = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
    const Grid full3 = {{2, 4, 2}, {4, 2, 4}, {2, 4, 8}};
    const Grid open3 = {{2, 4, 2}, {4, 2, 4}, {2, 4, 4}};
    struct Case {
        const char* what;
        BoardState state;
        bool taken;
        int boardSize = kDefaultSize;  // the board it is put on
    };
    // Takes the grid by value, so the shared base grids stay unchanged from case to case.
    auto with = [](Grid g, int r, int c, int v) {
        g[r][c] = v;
        return g;
    };
    // Each state lists grid, score, won and lost. Most refused cases break a single rule: the 5 x
    // 5 grid, for example, holds a valid 2, so only its size can be the reason. A lost game needs
    // a full board without equal neighbours, and a won one needs a 2048.
    const Case cases[] = {
        {"a game in play", {fine, 120, false, false}, true},
        {"a won game", {fine, 3000, true, false}, true},
        {"a lost full board", {full, 50, false, true}, true},
        {"a negative score", {fine, -1, false, false}, false},
        {"a tile of 3", {with(fine, 0, 0, 3), 0, false, false}, false},
        {"a tile of 1", {with(fine, 0, 0, 1), 0, false, false}, false},
        {"a negative tile", {with(fine, 0, 0, -2), 0, false, false}, false},
        {"a tile too large", {with(fine, 0, 0, Board::kMaxTile * 2), 0, false, false}, false},
        {"won with no 2048", {full, 0, true, false}, false},
        {"lost with a move left", {fine, 0, false, true}, false},
        {"won and lost", {fine, 0, true, true}, false},
        {"a 5 x 5 game on a 4 x 4 board", {with(Grid(5), 0, 0, 2), 0, false, false}, false},
        {"a 4 x 4 game on a 5 x 5 board", {fine, 0, false, false}, false, 5},
        {"a lost 3 x 3 board", {full3, 40, false, true}, true, 3},
        {"a 3 x 3 board lost with a move left", {open3, 40, false, true}, false, 3},
        {"a 6 x 6 game in play", {with(Grid(6), 5, 5, 1024), 9000, false, false}, true, 6},
    };
    for (const Case& c : cases) {
        Board board(Lowest(), c.boardSize);
        board.NewGame();
        // Kept to show that a refused state leaves the running game untouched.
        const BoardState start = board.State();
        EXPECT_EQ(board.Restore(c.state), c.taken) << c.what;
        EXPECT_EQ(board.State(), c.taken ? c.state : start) << c.what;
        // Restoring is not a move: whether the state is taken or refused, there is nothing to undo
        // afterwards.
        EXPECT_FALSE(board.CanUndo()) << c.what;
    }
}

}  // namespace
}  // namespace classic2048
