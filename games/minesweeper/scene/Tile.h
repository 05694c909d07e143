// Tile: one square of the minesweeper board. It draws whether it hides a
// mine when it is created, shows its picture (closed, a number, the mine),
// its flag and its explosion, and turns a tap into a move on the board.
#pragma once

#include <any>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/World.h"
#include "games/minesweeper/rules/MineField.h"
#include "games/minesweeper/scene/GameManagerMS.h"

namespace minesweeper {

class Board;

class Tile : public engine::Component, public IListener {
  public:
    // Whether a tile hides a mine is drawn on its own for each tile, on
    // Awake, by the rules' MineField::DrawMine.
    std::array<engine::SpritePtr, 9> numbers;  // by neighbour count 0..8
    engine::SpritePtr mine;
    engine::SpritePtr closed;               // a tile not yet opened
    engine::Ref<engine::GameObject> flag;   // shown while flagged
    engine::Ref<engine::GameObject> burst;  // shown when the mines explode
    bool isVisited = false;
    bool isFlagged = false;
    bool isMine = false;
    int adjacentMine = 0;
    int row = 0;
    int col = 0;
    engine::Ref<engine::SpriteRenderer> render;

    // A mine shows the mine picture and hides its flag; any other tile shows
    // numbers[index].
    void LoadSprite(int index);
    // Shows the tile as the board's rules have it: closed, opened or (once
    // the game is lost) a mine, with its flag.
    void ShowState(const MineField& field);

    void Awake() override;
    void Start() override;
    // The tap: on release of a press that began on this tile.
    void OnMouseUpAsButton() override;
    // Plays the sounds and posts the events of a move made on this tile (a
    // tap, a key, a right click or a chord).
    void Announce(const TapResult& result);
    void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;

  private:
    Board* FindBoard() const;
};

// Plays the explosion when its object is shown: the burst swells past its
// size and settles, on real time so it plays even with the game clock held.
class BurstPop : public engine::Component {
  public:
    float duration = 0.35f;
    float startScale = 0.25f;
    float peakScale = 1.2f;

    void OnEnable() override;
    void Update() override;

    float elapsed() const { return elapsed_; }

  private:
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace minesweeper
