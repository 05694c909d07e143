// GameBroadManager2048: the well of falling 2048 in the scene. It owns the
// rules' Well2048, runs it on game time (so a stopped clock holds the tile,
// the fall routine and every closing column) and paints the 25 cells and
// the preview of the next value from it. The cells are the Tile2048 objects
// under `cellsRoot`, sorted by name in natural order and assigned row by
// row; the first five (the top row) are also EmplyTiles.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "games/2048falling/rules/Well2048.h"
#include "games/2048falling/scene/Tile2048.h"
#include "kit/Singleton.h"

namespace _2048FALLING {

class GameBroadManager2048 : public tovani::Singleton<GameBroadManager2048> {
  public:
    using Row = std::array<engine::Ref<Tile2048>, maxCol>;
    std::array<Row, maxRow> AllTiles;
    std::vector<engine::Ref<Tile2048>> EmplyTiles;
    engine::Ref<Tile2048> tileRandom;  // the preview of the next value
    engine::Ref<engine::GameObject> cellsRoot;
    // A frame round the tile the player can steer; it follows that tile.
    engine::Ref<engine::GameObject> fallingRing;
    engine::Vector2 ringOffset{0, 0};  // from a cell's position to the frame's
    engine::Color ringColor = engine::Color::white();
    engine::Color backrgroud = engine::Color::Hex(0x2E366C);

    float maxFallingTime = 0.6f;
    float minFallingTime = 0.3f;
    float decreasingValue = 0.01f;
    int ScoreToDifficult = 32;
    // Centre-to-centre distance of two cells on the canvas, for the glides.
    float cellPitch = 184;

    // NewGame runs when the board starts.
    void NewGame();
    void Move(MoveDirection direction) { well_.Move(direction); }
    void MoveByKey(MoveDirection direction) { well_.MoveByKey(direction); }
    void SetMoving(bool held) { well_.ismoving = held; }

    Well2048& well() { return well_; }
    const Well2048& well() const { return well_; }
    // The cells are in place (25 found); otherwise the board stays empty.
    bool ready() const { return ready_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    bool SortCells();
    void Paint();

    Well2048 well_;
    unsigned painted_ = ~0u;
    int lastRow_ = -1;  // where the falling tile was last painted
    int lastCol_ = -1;
    bool ready_ = false;
};

}  // namespace _2048FALLING
