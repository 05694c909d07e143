// The classic 2048 board as plain data: slides and merges in four directions,
// new tiles, score, win and loss. A move returns what happened (slides, merges,
// the new tile) so GameManager2048C can animate it and set the cells.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/GridCell.h"
#include "base/RandomRange.h"
#include "base/UndoStack.h"

namespace classic2048 {

using tovani::base::RandomSource;  // an int in [lo, hi)

enum class MoveDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

// Row 0 is the top, column 0 the left.
using Cell = tovani::base::GridCell;

// A tile that changed place; `value` is its value before any merge. Both
// tiles of a merge slide to the merge cell (the one already there does not
// slide unless it moved).
struct Slide {
    Cell from;
    Cell to;
    int value = 0;
    friend bool operator==(const Slide&, const Slide&) = default;
};

// Two tiles became one of `value` at `at`; the score grew by `value`.
struct Merge {
    Cell at;
    int value = 0;
    friend bool operator==(const Merge&, const Merge&) = default;
};

struct Spawn {
    Cell at;
    int value = 0;
    friend bool operator==(const Spawn&, const Spawn&) = default;
};

struct MoveResult {
    bool changed = false;          // some tile moved or merged
    std::vector<Slide> slides;     // in row-major order of the tiles' starting cells
    std::vector<Merge> merges;     // in the order they happened
    std::optional<Spawn> spawned;  // the new tile after a move that changed the board
    int scoreGained = 0;
    bool won = false;   // a merge made 2048; the game is over
    bool lost = false;  // the board is full with no equal neighbours; never set with won
};

// The board is square, 3 x 3 to 6 x 6; 4 x 4 is the classic game.
inline constexpr int kMinSize = 3;
inline constexpr int kMaxSize = 6;
inline constexpr int kDefaultSize = 4;

// The tiles of an n x n board, [row][col], 0 = empty. Cells past the board's
// size stay 0, so two grids are equal when their sizes and tiles are.
class Grid {
  public:
    using Row = std::array<int, kMaxSize>;

    constexpr Grid() = default;  // an empty 4 x 4 board
    // An empty board; a size out of range is brought into it.
    constexpr explicit Grid(int size) : size_(std::clamp(size, kMinSize, kMaxSize)) {}
    // One list per row; the row count is the size. Values past the size are dropped.
    constexpr Grid(std::initializer_list<std::initializer_list<int>> rows)
        : size_(std::clamp(static_cast<int>(rows.size()), kMinSize, kMaxSize)) {
        int r = 0;
        for (const auto& row : rows) {
            int c = 0;
            for (int v : row) {
                if (r < size_ && c < size_) rows_[r][c] = v;
                ++c;
            }
            ++r;
        }
    }

    constexpr int Size() const { return size_; }
    constexpr Row& operator[](int row) { return rows_[static_cast<std::size_t>(row)]; }
    constexpr const Row& operator[](int row) const { return rows_[static_cast<std::size_t>(row)]; }
    friend bool operator==(const Grid&, const Grid&) = default;

  private:
    int size_ = kDefaultSize;
    std::array<Row, kMaxSize> rows_{};
};

// Everything a move changes: what undo puts back and a resume file holds.
struct BoardState {
    Grid grid{};
    int score = 0;
    bool won = false;
    bool lost = false;
    friend bool operator==(const BoardState&, const BoardState&) = default;
};

class Board {
  public:
    static constexpr int kWinningValue = 2048;

    // An empty board of size x size (brought into 3 to 6).
    explicit Board(RandomSource random, int size = kDefaultSize);
    // A board with the given values (0 = empty) and their size, score 0, still playing.
    Board(RandomSource random, const Grid& values);

    // Empties the board (its size kept), resets the score and places two tiles.
    std::vector<Spawn> NewGame();
    // Places a 2 (nine times in ten) or a 4 on a random empty cell; nothing
    // when the board is full.
    std::optional<Spawn> Generate();

    // One player move. Lines are slid one at a time, each tile merging at most
    // once. A move that changes nothing places no tile. After a win the move
    // still places its tile but is not checked for a loss. Once the game is
    // over (won or lost) moves are ignored.
    MoveResult Move(MoveDirection direction);

    // An empty cell, or two equal neighbours in a row or a column.
    bool CanMove() const;

    // Takes back the last move (its new tile too), as many moves as were
    // made since the game began; a lost game plays on. Redo makes an undone
    // move again, with the same new tile. A new move forgets what could be
    // redone. False when there is nothing to take back or make again.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    BoardState State() const { return {grid_, score_, won_, lost_}; }
    // Puts a saved game on the board, with no history. Refused (false, the
    // board unchanged) unless it has the board's size, every tile is empty
    // or a power of two from 2 to kMaxTile, the score is not negative, and
    // won and lost agree with the tiles.
    bool Restore(const BoardState& state);
    static bool Valid(const BoardState& state);
    // The largest tile a 4 x 4 board can hold. Larger boards could hold
    // more in theory, but a game ends at its first 2048, so no board that
    // was played gets near it.
    static constexpr int kMaxTile = 1 << 17;

    int Size() const { return grid_.Size(); }
    int At(int row, int col) const { return grid_[row][col]; }
    const Grid& Values() const { return grid_; }
    int Score() const { return score_; }
    bool HasWon() const { return won_; }
    bool IsOver() const { return won_ || lost_; }

  private:
    int Draw(int minInclusive, int maxExclusive);
    void Apply(const BoardState& state);

    struct Change {
        BoardState before;
        BoardState after;
    };
    tovani::base::UndoStack<Change> history_;

    RandomSource random_;
    Grid grid_{};
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace classic2048
