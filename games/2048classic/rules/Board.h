// The classic 2048 board as plain data: slides and merges in four directions,
// new tiles, score, win and loss. A move returns what happened (slides, merges,
// the new tile) so GameManager2048C can animate it and set the cells.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace classic2048 {

// Integer in [minInclusive, maxExclusive). The scene passes the engine RNG
// (engine::Random::Range); tests pass a seeded or scripted source.
using RandomRange = std::function<int(int, int)>;

enum class MoveDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

// Row 0 is the top, column 0 the left.
struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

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

inline constexpr int kSize = 4;
using Grid = std::array<std::array<int, kSize>, kSize>;  // [row][col], 0 = empty

class Board {
  public:
    static constexpr int kWinningValue = 2048;

    explicit Board(RandomRange random);
    // A board with the given values (0 = empty), score 0, still playing.
    Board(RandomRange random, const Grid& values);

    // Empties the board, resets the score and places two tiles.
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

    int At(int row, int col) const { return grid_[row][col]; }
    const Grid& Values() const { return grid_; }
    int Score() const { return score_; }
    bool HasWon() const { return won_; }
    bool IsOver() const { return won_ || lost_; }

  private:
    int Draw(int minInclusive, int maxExclusive);

    RandomRange random_;
    Grid grid_{};
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace classic2048
