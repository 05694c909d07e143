// KeyPlayMS: desktop play for the minesweeper board. The arrow keys move a
// cursor from tile to tile, Space or Return opens the tile under it (or
// chords on an opened number), F plants or lifts a flag. A right click flags
// or unflags a closed tile and chords on an opened number. A left click
// moves the cursor to the tile it pressed, so the keys carry on from there.
// Nothing answers while the game is paused, over, under its help panel or
// under a dialog.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "games/minesweeper/scene/Board.h"
#include "kit/InputGate.h"
#include "kit/KeyCursor.h"

namespace minesweeper {

class GameUIMS;

class KeyPlayMS : public engine::Component {
  public:
    engine::Ref<Board> board;
    // The square frame drawn round the cursor's tile while the cursor shows.
    engine::Ref<engine::GameObject> marker;
    // The first-launch help panel's owner; keys wait while its panel shows.
    engine::Ref<engine::GameObject> helpPanel;

    const tovani::kit::KeyCursor& cursor() const { return cursor_; }

    // Builds the frame as four thin bars under `board`, hidden until a key is used.
    static engine::GameObject* BuildMarker(Board* board, float tileSize, engine::Color color);

    void Start() override;
    void Update() override;

  private:
    void Open(Tile* tile);
    void Flag(Tile* tile);
    Tile* TileUnderMouse() const;
    void ShowMarker();

    tovani::kit::KeyCursor cursor_;
    tovani::kit::InputGate gate_;   // the pause, the help and the new-game question
    engine::Ref<GameUIMS> screen_;  // undo, redo and the new-game question
};

}  // namespace minesweeper
