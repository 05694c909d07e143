// Minesweeper board rules; see MineField.h.
#include "games/minesweeper/rules/MineField.h"

#include <algorithm>
#include <utility>

namespace minesweeper {

namespace {

constexpr int kPercent = 100;

}  // namespace

// Makes a board of closed tiles without mines, for the other ways of building one to fill. Sizes
// are clamped before the product, as a negative int cast to size_t would ask for a huge vector.
// rows_ and cols_ are declared before tiles_, so they are set by the time it is sized.
MineField::MineField(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      tiles_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)) {}

// The draw is 0..99 and the values 0..14 make a mine, 15 in 100. An empty random source gives no
// mine.
bool MineField::DrawMine(const RandomSource& random) {
    return random && random(0, kPercent) < kMineChancePercent;
}

MineField::MineField(int rows, int cols, const RandomSource& random) : MineField(rows, cols) {
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) {
            const bool mine = DrawMine(random);
            // One draw per tile in a fixed order, so the same sequence of numbers gives the same
            // board.
            At(i, j).mine = mine;
            if (mine) ++mineCount_;
        }
    }
    CountNeighbours();
}

MineField MineField::WithMines(int rows, int cols, const std::vector<Cell>& mines) {
    MineField field(rows, cols);
    for (const Cell& c : mines) {
        // A repeated position is skipped as well, which keeps mineCount_ equal to the number of
        // mined tiles.
        if (!field.Contains(c.row, c.col) || field.At(c.row, c.col).mine) continue;
        field.At(c.row, c.col).mine = true;
        ++field.mineCount_;
    }
    field.CountNeighbours();
    return field;
}

// Must run after the last mine is placed. CheckMine is false off the board, so edges need no case
// of their own: a corner simply finds three real neighbours. Mined tiles get a count too, without
// themselves.
void MineField::CountNeighbours() {
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) {
            int count = 0;
            for (int di = -1; di <= 1; ++di) {
                for (int dj = -1; dj <= 1; ++dj) {
                    if ((di != 0 || dj != 0) && CheckMine(i + di, j + dj)) ++count;
                }
            }
            At(i, j).adjacent = count;
        }
    }
}

bool MineField::Contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

bool MineField::CheckMine(int row, int col) const {
    return Contains(row, col) && At(row, col).mine;
}

int MineField::AdjacentCount(int row, int col) const {
    return Contains(row, col) ? At(row, col).adjacent : 0;
}

bool MineField::IsVisited(int row, int col) const {
    return Contains(row, col) && At(row, col).visited;
}

bool MineField::IsFlagged(int row, int col) const {
    return Contains(row, col) && At(row, col).flagged;
}

TapResult MineField::Tap(int row, int col, bool flagMode) {
    // Taken before TapNow, which changes the tiles in place.
    Snapshot before = Take();
    TapResult result = TapNow(row, col, flagMode);
    // An Ignored tap is not recorded, so it neither uses up an undo nor drops the moves that could
    // be redone.
    if (result.outcome != TapOutcome::Ignored) history_.Push({std::move(before), Take()});
    // Kept outside the Snapshot on purpose of the rule in HasExploded: Put does not touch it, so
    // Undo cannot clear it.
    if (result.outcome == TapOutcome::Lost) exploded_ = true;
    return result;
}

// Recorded like a tap, as a single change: one Undo closes everything the chord and its floods
// opened.
TapResult MineField::Chord(int row, int col) {
    Snapshot before = Take();
    TapResult result = ChordNow(row, col);
    if (result.outcome != TapOutcome::Ignored) history_.Push({std::move(before), Take()});
    if (result.outcome == TapOutcome::Lost) exploded_ = true;
    return result;
}

// Leaves mineCount_ alone, which stays right because mines do not move once the board is built.
void MineField::Put(const Snapshot& s) {
    tiles_ = s.tiles;
    over_ = s.over;
    won_ = s.won;
}

bool MineField::Undo() {
    if (won_) return false;
    auto c = history_.Undo();
    if (!c) return false;
    Put(c->before);
    return true;
}

bool MineField::Redo() {
    if (won_) return false;
    auto c = history_.Redo();
    if (!c) return false;
    Put(c->after);
    if (IsLost()) exploded_ = true;
    return true;
}

// The neighbour counts are left out, since Restore works them out again from the mines.
MineField::Saved MineField::Save() const {
    Saved s;
    for (const TileState& t : tiles_) {
        s.mines.push_back(t.mine);
        s.visited.push_back(t.visited);
        s.flagged.push_back(t.flagged);
    }
    s.exploded = exploded_;
    return s;
}

std::optional<MineField> MineField::Restore(int rows, int cols, const Saved& saved) {
    if (rows <= 0 || cols <= 0) return std::nullopt;
    const size_t n = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    if (saved.mines.size() != n || saved.visited.size() != n || saved.flagged.size() != n)
        return std::nullopt;
    std::vector<Cell> mines;
    for (size_t i = 0; i < n; ++i) {
        // Play does not mark a mine as visited, not even the one that ends the game, so such a
        // list cannot come from a real board.
        if (saved.mines[i] && saved.visited[i]) return std::nullopt;
        // Turns the flat index back into a cell: with 9 columns, index 20 is row 2, column 2.
        if (saved.mines[i])
            mines.push_back({static_cast<int>(i) / cols, static_cast<int>(i) % cols});
    }
    // Going through WithMines also rebuilds mineCount_ and the neighbour counts.
    MineField field = WithMines(rows, cols, mines);
    for (size_t i = 0; i < n; ++i) {
        field.tiles_[i].visited = saved.visited[i];
        field.tiles_[i].flagged = saved.flagged[i];
    }
    // over_ and won_ are still false here, so a board with nothing left to open would be in play
    // with no way to win.
    if (field.IsFinished()) return std::nullopt;
    field.exploded_ = saved.exploded;
    return field;
}

// Does the move without recording it; Tap adds the history. A result returned untouched has the
// outcome Ignored.
TapResult MineField::TapNow(int row, int col, bool flagMode) {
    TapResult result;
    if (over_ || !Contains(row, col)) return result;
    TileState& tile = At(row, col);

    if (flagMode) {
        if (tile.visited) return result;
        tile.flagged = !tile.flagged;
        result.outcome = TapOutcome::FlagChanged;
        result.flagged = tile.flagged;
        return result;
    }
    // A flag guards its tile: it must be lifted before the tile can be opened.
    if (tile.flagged) return result;

    // The tile stays unvisited; the mines to show travel in the result instead.
    if (tile.mine) {
        over_ = true;
        result.outcome = TapOutcome::Lost;
        result.mines = UncoverMines();
        return result;
    }

    result.revealed = Discover(row, col);
    if (IsFinished()) {
        over_ = true;
        won_ = true;
        result.outcome = TapOutcome::Won;
    } else {
        result.outcome = TapOutcome::Opened;
    }
    return result;
}

int MineField::AdjacentFlags(int row, int col) const {
    if (!Contains(row, col)) return 0;
    int flags = 0;
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj)
            if ((di || dj) && Contains(row + di, col + dj) && At(row + di, col + dj).flagged)
                ++flags;
    return flags;
}

// Works in two passes over the neighbours, first looking for a mine and then opening, so a losing
// chord opens no tile.
TapResult MineField::ChordNow(int row, int col) {
    TapResult result;
    if (over_ || !Contains(row, col)) return result;
    const TileState& tile = At(row, col);
    // Only a number the player can see: opened, showing no flag, not blank.
    if (!tile.visited || tile.flagged || tile.adjacent == 0) return result;
    // Only the number of flags is compared, not their places; a misplaced flag leaves a mine among
    // the tiles to open.
    if (AdjacentFlags(row, col) != tile.adjacent) return result;

    std::vector<Cell> toOpen;
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj) {
            const Cell n{row + di, col + dj};
            if ((di || dj) && Contains(n.row, n.col) && !At(n.row, n.col).visited &&
                !At(n.row, n.col).flagged)
                toOpen.push_back(n);
        }
    if (toOpen.empty()) return result;

    for (const Cell& n : toOpen) {
        if (At(n.row, n.col).mine) {
            over_ = true;
            result.outcome = TapOutcome::Lost;
            result.mines = UncoverMines();
            return result;
        }
    }
    for (const Cell& n : toOpen) {
        // Floods may overlap. A neighbour already opened by an earlier one gives an empty list, so
        // no tile is reported twice.
        std::vector<RevealedTile> opened = Discover(n.row, n.col);
        result.revealed.insert(result.revealed.end(), opened.begin(), opened.end());
    }
    if (IsFinished()) {
        over_ = true;
        won_ = true;
        result.outcome = TapOutcome::Won;
    } else {
        result.outcome = TapOutcome::Opened;
    }
    return result;
}

std::vector<RevealedTile> MineField::Discover(int row, int col) {
    // Depth-first, neighbours in the order up, down, left, right. An explicit
    // stack (neighbours pushed in reverse) gives the same visiting order as the
    // recursive form without its depth limit on large boards.
    std::vector<RevealedTile> revealed;
    // The last cell pushed is popped first, hence the reversed pushes below. A cell can be pending
    // more than once; the visited test drops the repeats.
    std::vector<Cell> pending{{row, col}};
    while (!pending.empty()) {
        const Cell c = pending.back();
        pending.pop_back();
        if (!Contains(c.row, c.col)) continue;
        TileState& tile = At(c.row, c.col);
        if (tile.visited) continue;
        tile.visited = true;
        revealed.push_back({c, tile.adjacent, tile.flagged});
        // A count of 0 means no mine next to the tile, so a flood that starts on a safe tile
        // cannot reach one. The start itself is not tested here: TapNow and ChordNow rule out a
        // mine before calling.
        if (tile.adjacent == 0) {
            pending.push_back({c.row, c.col + 1});
            pending.push_back({c.row, c.col - 1});
            pending.push_back({c.row + 1, c.col});
            pending.push_back({c.row - 1, c.col});
        }
    }
    return revealed;
}

std::vector<Cell> MineField::UncoverMines() const {
    std::vector<Cell> mines;
    mines.reserve(static_cast<std::size_t>(mineCount_));
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) {
            if (At(i, j).mine) mines.push_back({i, j});
        }
    }
    return mines;
}

// True for a board without tiles as well, as all_of holds on an empty range.
bool MineField::IsFinished() const {
    return std::all_of(tiles_.begin(), tiles_.end(),
                       [](const TileState& t) { return t.visited || t.mine; });
}

}  // namespace minesweeper
