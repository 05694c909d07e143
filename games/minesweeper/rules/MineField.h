// The minesweeper board as plain data: mine placement, neighbour counts, taps
// (open or flag), the flood fill and the win check. The scene's Board and Tile
// components call it and animate what it returns.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/GridCell.h"
#include "base/RandomRange.h"
#include "base/UndoStack.h"

namespace minesweeper {

using tovani::base::RandomSource;  // an int in [lo, hi)

using Cell = tovani::base::GridCell;

// A tile opened by a tap or a flood.
struct RevealedTile {
    Cell cell;
    int adjacentMines = 0;
    // A flagged tile reached by the flood counts as revealed but keeps showing
    // its flag, so the view must not replace the flag with the number.
    bool flagged = false;
    friend bool operator==(const RevealedTile&, const RevealedTile&) = default;
};

enum class TapOutcome {
    Ignored,      // nothing changed (outside, game over, flagged tile, revealed tile in flag mode)
    FlagChanged,  // flag mode: the tile's flag flipped
    Opened,       // a safe tile was opened; the game goes on
    Won,          // a safe tile was opened and every safe tile is now revealed
    Lost,         // a mine was tapped
};

struct TapResult {
    TapOutcome outcome = TapOutcome::Ignored;
    // Opened / Won: tiles newly revealed, in flood order (the tapped tile first
    // unless it was already revealed, in which case the list is empty).
    std::vector<RevealedTile> revealed;
    // Lost: every mine on the board, row by row, to be uncovered.
    std::vector<Cell> mines;
    // FlagChanged: the tile's new flag state.
    bool flagged = false;
};

class MineField {
  public:
    static constexpr int kDefaultRows = 9;
    static constexpr int kDefaultCols = 9;
    // Every tile is a mine with this chance, drawn on its own: the mine count is
    // not fixed and the first tap is not protected.
    static constexpr int kMineChancePercent = 15;
    // One tile's draw: a mine with kMineChancePercent chance.
    static bool DrawMine(const RandomSource& random);

    // `rows` is the scene's boardWidth and `cols` its boardHeight. One draw per
    // tile, row by row and column by column, as the tiles are built. Negative
    // sizes count as 0.
    MineField(int rows, int cols, const RandomSource& random);
    // A board with exactly the given mines (positions outside are skipped).
    static MineField WithMines(int rows, int cols, const std::vector<Cell>& mines);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int MineCount() const { return mineCount_; }
    bool Contains(int row, int col) const;

    // False outside the board.
    bool CheckMine(int row, int col) const;
    // Mines among the eight neighbours; 0 outside the board.
    int AdjacentCount(int row, int col) const;
    bool IsVisited(int row, int col) const;
    bool IsFlagged(int row, int col) const;

    // One tap. In flag mode it flips the flag of a tile not yet revealed;
    // otherwise it opens the tile: a mine loses, a safe tile floods and may win.
    // Once the game is over every tap is ignored.
    TapResult Tap(int row, int col, bool flagMode);

    // Chording, as desktop mines games do: on an opened number with exactly
    // that many flags around it, opens every other closed, unflagged
    // neighbour at once (each floods as a tap would). A wrong flag means one
    // of them is a mine: the game is lost. Anything else (a closed or flagged
    // tile, a blank, too few or too many flags, nothing left to open, game
    // over) is Ignored and changes nothing.
    TapResult Chord(int row, int col);
    // Flags among the eight neighbours; 0 outside the board.
    int AdjacentFlags(int row, int col) const;

    // Flood from one tile through its four orthogonal neighbours while the
    // count is 0. Flagged tiles reached are marked revealed but keep their flag.
    // Returns the tiles newly revealed, in visiting order.
    std::vector<RevealedTile> Discover(int row, int col);
    // Every mine, row by row.
    std::vector<Cell> UncoverMines() const;
    // Every tile is revealed or a mine; flags play no part.
    bool IsFinished() const;

    bool IsOver() const { return over_; }
    bool IsWon() const { return won_; }
    bool IsLost() const { return over_ && !won_; }

    // Takes back the last tap, chord or flag (a fatal one too: the game goes
    // on) or makes an undone one again. A won game is final. A new move
    // forgets what could be redone. False when there is nothing to do.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !won_ && history_.CanUndo(); }
    // A mine went off in this game, even if the tap was taken back since:
    // the game counts as lost whatever happens next.
    bool HasExploded() const { return exploded_; }

    // A game in play as a resume file keeps it: one entry per tile, row by
    // row, of the mines, the opened tiles and the flags.
    struct Saved {
        std::vector<bool> mines, visited, flagged;
        bool exploded = false;
    };
    Saved Save() const;
    // A saved game on a board of this size, with no history; nothing unless
    // every list holds one entry per tile, no mine is open, and some safe
    // tile is still closed (a finished game is not continued).
    static std::optional<MineField> Restore(int rows, int cols, const Saved& saved);

  private:
    struct TileState {
        bool mine = false;
        bool visited = false;
        bool flagged = false;
        int adjacent = 0;
    };
    struct Snapshot {
        std::vector<TileState> tiles;
        bool over = false;
        bool won = false;
    };
    struct Change {
        Snapshot before;
        Snapshot after;
    };
    Snapshot Take() const { return {tiles_, over_, won_}; }
    void Put(const Snapshot& s);
    TapResult TapNow(int row, int col, bool flagMode);
    TapResult ChordNow(int row, int col);
    tovani::base::UndoStack<Change> history_{kHistoryCap};
    bool exploded_ = false;
    // Each change holds two copies of the board; far more moves than a board has tiles.
    static constexpr size_t kHistoryCap = 2000;

    MineField(int rows, int cols);
    void CountNeighbours();
    TileState& At(int row, int col) { return tiles_[Index(row, col)]; }
    const TileState& At(int row, int col) const { return tiles_[Index(row, col)]; }
    std::size_t Index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    int mineCount_ = 0;
    bool over_ = false;
    bool won_ = false;
    std::vector<TileState> tiles_;
};

}  // namespace minesweeper
