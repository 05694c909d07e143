// Classic 2048 board rules; see Board.h.
#include "games/2048classic/rules/Board.h"

#include <algorithm>
#include <utility>

namespace classic2048 {

namespace {

// One value in this many new tiles is a 4.
constexpr int kFourChanceOneIn = 10;
constexpr int kNoTile = -1;

// The cells of one line of an n x n board (the first n entries), ordered so
// that tiles slide towards index n - 1.
using Line = std::array<Cell, kMaxSize>;

Line LineOf(MoveDirection direction, int index, int size) {
    Line line{};
    for (int k = 0; k < size; ++k) {
        const int far = size - 1 - k;
        switch (direction) {
            case MoveDirection::Right:
                line[k] = {index, k};
                break;
            case MoveDirection::Left:
                line[k] = {index, far};
                break;
            case MoveDirection::Up:
                line[k] = {far, index};
                break;
            case MoveDirection::Down:
                line[k] = {k, index};
                break;
        }
    }
    return line;
}

// The state of one move in progress: values, which cells received a merge,
// and which starting tile now sits in each cell, so the steps can be told
// back as whole slides.
// A starting tile is named by row * kMaxSize + col.
struct MoveWork {
    explicit MoveWork(const Grid& start) : size(start.Size()), values(start) {}

    int size;
    Grid values;
    std::array<std::array<bool, kMaxSize>, kMaxSize> merged{};
    std::array<std::array<int, kMaxSize>, kMaxSize> tileAt{};
    std::array<int, kMaxSize * kMaxSize> consumedBy{};  // starting tile → tile it merged into
    std::vector<std::pair<int, int>> merges;            // (receiving tile, new value)
    int score = 0;
    bool won = false;

    int& Value(Cell c) { return values[c.row][c.col]; }
    int& Tile(Cell c) { return tileAt[c.row][c.col]; }
    bool& Merged(Cell c) { return merged[c.row][c.col]; }

    // One step towards the end of the line: the pair nearest the end that can
    // act does, either sliding into an empty cell or merging equal values
    // where neither cell has merged this move. False when no pair acts.
    bool Step(const Line& line) {
        for (int k = size - 2; k >= 0; --k) {
            const Cell a = line[k];
            const Cell b = line[k + 1];
            if (Value(b) == 0 && Value(a) != 0) {
                Value(b) = Value(a);
                Value(a) = 0;
                Tile(b) = Tile(a);
                Tile(a) = kNoTile;
                return true;
            }
            if (Value(b) != 0 && Value(a) == Value(b) && !Merged(a) && !Merged(b)) {
                Value(b) *= 2;
                Value(a) = 0;
                Merged(b) = true;
                consumedBy[static_cast<std::size_t>(Tile(a))] = Tile(b);
                merges.emplace_back(Tile(b), Value(b));
                Tile(a) = kNoTile;
                score += Value(b);
                if (Value(b) == Board::kWinningValue) won = true;
                return true;
            }
        }
        return false;
    }

    // Where a starting tile ended: its own cell, or the cell of the tile it
    // merged into.
    Cell FinalCell(int tile) const {
        while (consumedBy[static_cast<std::size_t>(tile)] != kNoTile) {
            tile = consumedBy[static_cast<std::size_t>(tile)];
        }
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                if (tileAt[r][c] == tile) return {r, c};
            }
        }
        return {tile / kMaxSize, tile % kMaxSize};  // unreachable: every live tile has a cell
    }
};

}  // namespace

Board::Board(RandomSource random, int size) : random_(std::move(random)), grid_(size) {}

Board::Board(RandomSource random, const Grid& values) : random_(std::move(random)), grid_(values) {}

int Board::Draw(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const int drawn = random_ ? random_(minInclusive, maxExclusive) : minInclusive;
    // A source that strays out of range must not pick a cell that does not exist.
    return std::clamp(drawn, minInclusive, maxExclusive - 1);
}

std::vector<Spawn> Board::NewGame() {
    history_.Clear();
    grid_ = Grid(grid_.Size());
    score_ = 0;
    won_ = false;
    lost_ = false;
    std::vector<Spawn> spawns;
    for (int i = 0; i < 2; ++i) {
        if (auto spawn = Generate()) spawns.push_back(*spawn);
    }
    return spawns;
}

std::optional<Spawn> Board::Generate() {
    std::vector<Cell> empty;
    const int size = Size();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (grid_[r][c] == 0) empty.push_back({r, c});
        }
    }
    if (empty.empty()) return std::nullopt;
    const Cell at = empty[static_cast<std::size_t>(Draw(0, static_cast<int>(empty.size())))];
    const int value = Draw(0, kFourChanceOneIn) == 0 ? 4 : 2;
    grid_[at.row][at.col] = value;
    return Spawn{at, value};
}

MoveResult Board::Move(MoveDirection direction) {
    MoveResult result;
    if (IsOver()) return result;

    const BoardState before = State();
    const int size = Size();
    MoveWork work(grid_);
    work.consumedBy.fill(kNoTile);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c)
            work.tileAt[r][c] = grid_[r][c] != 0 ? r * kMaxSize + c : kNoTile;
    }
    for (int i = 0; i < size; ++i) {
        const Line line = LineOf(direction, i, size);
        while (work.Step(line)) result.changed = true;
    }
    if (!result.changed) return result;

    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (grid_[r][c] == 0) continue;
            const Cell to = work.FinalCell(r * kMaxSize + c);
            if (to != Cell{r, c}) result.slides.push_back({{r, c}, to, grid_[r][c]});
        }
    }
    for (const auto& [tile, value] : work.merges) {
        result.merges.push_back({work.FinalCell(tile), value});
    }

    grid_ = work.values;
    score_ += work.score;
    result.scoreGained = work.score;
    result.spawned = Generate();
    if (work.won) {
        // A winning move ends the game as a win even when it fills the board.
        won_ = true;
        result.won = true;
    } else if (!CanMove()) {
        lost_ = true;
        result.lost = true;
    }
    history_.Push({before, State()});
    return result;
}

void Board::Apply(const BoardState& state) {
    grid_ = state.grid;
    score_ = state.score;
    won_ = state.won;
    lost_ = state.lost;
}

bool Board::Undo() {
    auto change = history_.Undo();
    if (!change) return false;
    Apply(change->before);
    return true;
}

bool Board::Redo() {
    auto change = history_.Redo();
    if (!change) return false;
    Apply(change->after);
    return true;
}

bool Board::Valid(const BoardState& state) {
    if (state.score < 0) return false;
    bool hasWinningTile = false;
    const int size = state.grid.Size();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int v = state.grid[r][c];
            if (v == 0) continue;
            if (v < 2 || v > kMaxTile || (v & (v - 1)) != 0) return false;
            if (v >= kWinningValue) hasWinningTile = true;
        }
    }
    if (state.won && state.lost) return false;
    if (state.won && !hasWinningTile) return false;
    if (state.lost) {
        Board probe(nullptr, state.grid);
        if (probe.CanMove()) return false;
    }
    return true;
}

bool Board::Restore(const BoardState& state) {
    if (state.grid.Size() != Size() || !Valid(state)) return false;
    history_.Clear();
    Apply(state);
    return true;
}

bool Board::CanMove() const {
    const int size = Size();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int v = grid_[r][c];
            if (v == 0) return true;
            if (r + 1 < size && grid_[r + 1][c] == v) return true;
            if (c + 1 < size && grid_[r][c + 1] == v) return true;
        }
    }
    return false;
}

}  // namespace classic2048
