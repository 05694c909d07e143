// Board: builds the minesweeper board from its tile template when the scene
// starts and keeps the tiles' pictures in step with the board's rules
// (MineField): neighbour counts, the flood fill, uncovering the mines and
// the win check.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "games/minesweeper/rules/MineField.h"
#include "games/minesweeper/scene/Tile.h"

namespace minesweeper {

class Board : public engine::Component {
  public:
    // Gap between tiles, in world units.
    static constexpr float SPACE = 0.1f;
    // Builds before the game screen starts, so the screen sees the final mine count.
    static constexpr int kExecutionOrder = -50;
    Board() { executionOrder = kExecutionOrder; }

    int boardWidth = 9;   // rows, laid out along the horizontal axis
    int boardHeight = 9;  // columns, laid out along the vertical axis
    int mineCount = 0;    // counted while building
    // A fixed number of mines, laid when the first tile is opened and never
    // on it; 0: each tile draws its own chance as it is made.
    int fixedMines = 0;
    engine::Ref<engine::GameObject> tile;  // the template; its collider width is the tile size
    std::vector<std::vector<engine::Ref<Tile>>> tiles;  // [row][col]
    float tileSize = 0;

    void Start() override { InitBoard(); }

    void InitBoard();
    int AdjacentCount(int row, int col) const;
    // False outside the board.
    bool CheckMine(int row, int col) const;
    // Floods open from one tile and shows what it opened.
    void Discover(int row, int col);
    // Shows the mine picture on every mine.
    void UncoverMines();
    // Every tile is opened or a mine; flags play no part.
    bool IsFinished() const;

    // One tap on a tile (flag mode flips its flag, otherwise it opens it) and
    // the pictures it changes. The caller plays sounds and posts events.
    TapResult Tap(int row, int col, bool flagMode);
    // Chords on an opened number (see MineField::Chord) and shows what it changed.
    TapResult Chord(int row, int col);
    // The tile under a world point, or null between and outside the tiles.
    Tile* TileAtWorld(engine::Vector2 world) const;

    Tile* TileAt(int row, int col) const;
    // Take back the last move or make it again (see MineField::Undo) and
    // show every tile as it now is.
    bool Undo();
    bool Redo();
    // Puts a saved game on the tiles: its mines, what was opened and flagged.
    void Continue(const MineField& saved);
    // Counts every change to the board, so the screen knows when to save.
    int changes() const { return changes_; }
    const MineField& field() const { return field_; }

  private:
    void ShowResult(const TapResult& result, int row, int col);
    // Lays the fixed mines around a first opened tile, keeping the flags.
    void LayMinesAvoiding(int row, int col);
    bool minesLaid_ = false;
    void ShowRevealed(const std::vector<RevealedTile>& revealed);
    void ShowAll();
    int changes_ = 0;

    MineField field_ = MineField::WithMines(0, 0, {});
};

}  // namespace minesweeper
