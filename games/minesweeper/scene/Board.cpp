// The minesweeper board component; see Board.h.
#include "games/minesweeper/scene/Board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/World.h"
#include "games/minesweeper/rules/Presets.h"

namespace minesweeper {

using engine::GameObject;

// Rebuilds the tiles, field_ and the mine count together. The tiles come first, since with
// fixedMines at 0 each copy's own isMine decides which mines the field is made from; the neighbour
// counts come last because they need the whole field.
void Board::InitBoard() {
    tiles.assign(static_cast<size_t>(std::max(boardWidth, 0)),
                 std::vector<engine::Ref<Tile>>(static_cast<size_t>(std::max(boardHeight, 0))));
    mineCount = 0;
    GameObject* original = tile.get();
    if (!original || !original->GetComponent<Tile>()) {
        engine::Log::Error("Board: no tile template with a Tile component; the board stays empty");
        // The field shrinks to 0 x 0 along with the tiles, while boardWidth and boardHeight keep
        // their values. Loops over those sizes therefore have to accept null from TileAt.
        field_ = MineField::WithMines(0, 0, {});
        tiles.clear();
        return;
    }
    auto* collider = original->GetComponent<engine::BoxCollider2D>();
    tileSize = collider ? collider->size.x : 1.f;

    const float step = tileSize + SPACE;
    // Centres the board on its own origin: with 9 rows midRow is 4, so row 0 sits at -4 steps and
    // row 8 at +4; with 16 rows it is 7.5 and the origin falls in the gap between rows 7 and 8.
    const float midRow = static_cast<float>(boardWidth - 1) / 2.f;
    const float midCol = static_cast<float>(boardHeight - 1) / 2.f;
    std::vector<Cell> mines;
    for (int i = 0; i < boardWidth; ++i) {
        for (int j = 0; j < boardHeight; ++j) {
            GameObject* copy = engine::Instantiate(original, gameObject());
            copy->name = "tile_" + std::to_string(i) + "_" + std::to_string(j);
            copy->transform()->SetLocalPosition({(static_cast<float>(i) - midRow) * step,
                                                 (static_cast<float>(j) - midCol) * step, 0});
            copy->transform()->SetLocalRotation(0);
            // The template waits inactive; showing the copy creates it, which
            // is when the tile draws whether it hides a mine.
            copy->SetActive(true);
            Tile* t = copy->GetComponent<Tile>();
            t->row = i;
            t->col = j;
            if (fixedMines > 0) t->isMine = false;  // laid at the first opened tile
            tiles[static_cast<size_t>(i)][static_cast<size_t>(j)] = t;
            if (t->isMine) {
                ++mineCount;
                mines.push_back({i, j});
            }
        }
    }
    field_ = MineField::WithMines(boardWidth, boardHeight, mines);
    minesLaid_ = fixedMines <= 0;
    // Until the mines are laid this is a forecast for the screen, capped at one less than the tile
    // count because the first opened tile stays free. LayMines applies the same cap: a 2 x 2 board
    // with fixedMines at 10 gets 3 either way.
    if (!minesLaid_) mineCount = std::min(fixedMines, std::max(boardWidth * boardHeight - 1, 0));
    // These counts are all zero while fixed mines are still to be laid; LayMinesAvoiding fills in
    // the real ones.
    for (int i = 0; i < boardWidth; ++i)
        for (int j = 0; j < boardHeight; ++j)
            TileAt(i, j)->adjacentMine = field_.AdjacentCount(i, j);
}

// Checks against the tiles really built rather than boardWidth and boardHeight, so a position
// outside them, or any position on an emptied board, gives null.
Tile* Board::TileAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(tiles.size())) return nullptr;
    const auto& column = tiles[static_cast<size_t>(row)];
    if (col >= static_cast<int>(column.size())) return nullptr;
    return column[static_cast<size_t>(col)].get();
}

int Board::AdjacentCount(int row, int col) const {
    return field_.AdjacentCount(row, col);
}

bool Board::CheckMine(int row, int col) const {
    return field_.CheckMine(row, col);
}

bool Board::IsFinished() const {
    return field_.IsFinished();
}

void Board::ShowRevealed(const std::vector<RevealedTile>& revealed) {
    for (const RevealedTile& r : revealed) {
        Tile* t = TileAt(r.cell.row, r.cell.col);
        if (!t) continue;
        t->isVisited = true;
        // A flagged tile reached by the flood counts as opened but keeps its flag.
        if (!r.flagged) t->LoadSprite(r.adjacentMines);
    }
}

void Board::Discover(int row, int col) {
    ShowRevealed(field_.Discover(row, col));
}

void Board::UncoverMines() {
    for (const Cell& c : field_.UncoverMines())
        if (Tile* t = TileAt(c.row, c.col)) t->LoadSprite(t->adjacentMine);
}

// A new field replaces the old one, which would drop flags planted before the first opening, so
// they are collected first and planted again afterwards. The replay goes straight to field_ and so
// leaves changes_ alone. The tiles hold copies of the mine and neighbour data, which must be
// refreshed to match.
void Board::LayMinesAvoiding(int row, int col) {
    std::vector<Cell> flags;
    for (int i = 0; i < boardWidth; ++i)
        for (int j = 0; j < boardHeight; ++j)
            if (field_.IsFlagged(i, j)) flags.push_back({i, j});
    field_ = MineField::WithMines(
        boardWidth, boardHeight,
        LayMines(boardWidth, boardHeight, fixedMines, {row, col}, engine::Random::Source()));
    for (const Cell& f : flags) field_.Tap(f.row, f.col, true);
    for (int i = 0; i < boardWidth; ++i)
        for (int j = 0; j < boardHeight; ++j)
            if (Tile* t = TileAt(i, j)) {
                t->isMine = field_.CheckMine(i, j);
                t->adjacentMine = field_.AdjacentCount(i, j);
            }
    mineCount = field_.MineCount();
    minesLaid_ = true;
}

// Laying has to come before field_.Tap, so that the opening runs on the final mines. Flag taps,
// taps on a flagged tile and taps outside the board open nothing, so they leave the mines unlaid.
TapResult Board::Tap(int row, int col, bool flagMode) {
    if (!minesLaid_ && !flagMode && field_.Contains(row, col) && !field_.IsFlagged(row, col))
        LayMinesAvoiding(row, col);
    TapResult result = field_.Tap(row, col, flagMode);
    ShowResult(result, row, col);
    return result;
}

TapResult Board::Chord(int row, int col) {
    TapResult result = field_.Chord(row, col);
    ShowResult(result, row, col);
    return result;
}

// Reverses the placement in InitBoard, using only the board's position, so it takes an unrotated,
// unscaled board for granted. With tileSize 1 the step is 1.1 and half is about 0.45: on 9 rows, a
// point 1.1 right of the centre gives fx 5, row 5, while 0.55 gives fx 4.5, which is 0.5 from the
// nearest row and so in the gap.
Tile* Board::TileAtWorld(engine::Vector2 world) const {
    const float step = tileSize + SPACE;
    if (step <= 0) return nullptr;
    const engine::Vector3 origin = transform()->position();
    const float midRow = static_cast<float>(boardWidth - 1) / 2.f;
    const float midCol = static_cast<float>(boardHeight - 1) / 2.f;
    const float fx = (world.x - origin.x) / step + midRow;
    const float fy = (world.y - origin.y) / step + midCol;
    const int row = static_cast<int>(std::lround(fx));
    const int col = static_cast<int>(std::lround(fy));
    // Inside the tile's square, not in the gap around it.
    const float half = tileSize / 2 / step;
    if (std::fabs(fx - static_cast<float>(row)) > half ||
        std::fabs(fy - static_cast<float>(col)) > half)
        return nullptr;
    return TileAt(row, col);
}

void Board::ShowAll() {
    for (int i = 0; i < boardWidth; ++i)
        for (int j = 0; j < boardHeight; ++j)
            if (Tile* t = TileAt(i, j)) t->ShowState(field_);
}

// The field reports only that something changed, not which tiles, so all of them are drawn again.
// changes_ goes up here too: it counts steps in either direction, and an undone move still needs
// saving.
bool Board::Undo() {
    if (!field_.Undo()) return false;
    ++changes_;
    ShowAll();
    return true;
}

bool Board::Redo() {
    if (!field_.Redo()) return false;
    ++changes_;
    ShowAll();
    return true;
}

void Board::Continue(const MineField& saved) {
    // A field of another size would not line up with the tiles already built, so it is ignored.
    // changes_ stays as it was in either case.
    if (saved.Rows() != boardWidth || saved.Cols() != boardHeight) return;
    field_ = saved;
    mineCount = field_.MineCount();
    for (int i = 0; i < boardWidth; ++i) {
        for (int j = 0; j < boardHeight; ++j) {
            if (Tile* t = TileAt(i, j)) {
                t->isMine = field_.CheckMine(i, j);
                t->adjacentMine = field_.AdjacentCount(i, j);
            }
        }
    }
    ShowAll();
}

void Board::ShowResult(const TapResult& result, int row, int col) {
    // An ignored tap must not count, or the screen would save a board that is the same as before.
    if (result.outcome != TapOutcome::Ignored) ++changes_;
    switch (result.outcome) {
        case TapOutcome::FlagChanged:
            if (Tile* t = TileAt(row, col)) {
                t->isFlagged = result.flagged;
                if (t->flag) t->flag->SetActive(result.flagged);
            }
            break;
        case TapOutcome::Opened:
        case TapOutcome::Won:
            ShowRevealed(result.revealed);
            break;
        case TapOutcome::Lost:
            UncoverMines();
            break;
        case TapOutcome::Ignored:
            break;
    }
}

}  // namespace minesweeper
