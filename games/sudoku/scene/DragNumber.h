// DragNumber: one number tile of the palette. Drag it onto a cell to write its digit there
// (`digit` 1..9; 0 is the eraser, which clears the cell). While it is
// dragged the cell it would drop on is outlined; a drop that misses every cell by more than
// `maxDropDistance`, or lands nearest to a clue, writes nothing and the tile glides home.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace sudoku {

class Sudoku;

class DragNumber : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    float maxDropDistance = 70;  // canvas units from the tile's centre to a cell's centre
    int resetSpeed = 25;         // the glide home covers resetSpeed x 100 units a second
    bool returnToStart = false;  // gliding home
    float startTime = 0;         // when the glide began
    float journeyLength = 0;
    engine::Vector2 lerpStart;
    engine::Vector2 startPosition;
    int digit = 0;  // what a drop writes: 1..9, or 0 to clear the cell
    engine::Ref<Sudoku> sudoku;
    engine::Ref<engine::Animator> animator;  // bool "end": the tile has dropped into a cell

    // The cell the tile is over: the nearest cell object (tagged "cell") by 2-D distance
    // when it lies within `maxDropDistance` and is no clue; else null.
    engine::GameObject* getClosestCell() const;
    // The same cell by its index, or -1.
    int ClosestCellIndex() const;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void Start() override;
    void Update() override;

  private:
    // The nearest cell index, or -1 when no cell is within reach.
    int NearestCell(float* distance) const;
    engine::Vector2 Position() const;
    void MoveTo(engine::Vector2 p);
    bool dragging_ = false;
};

// How long a tile rests on the cell it dropped on before it goes home.
inline constexpr float kDropRest = 0.3f;

}  // namespace sudoku
