// PentominoHolder: one piece of the bar. It answers the pointer (a tap turns
// it a quarter turn counter-clockwise, a drag carries it over the board with
// a preview of where it would land), drops onto the board when every square
// has a free cell beneath, and otherwise flies back to its slot.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "games/colorblocks/rules/GameStateBlocks.h"
#include "games/colorblocks/rules/PieceDealer.h"
#include "games/colorblocks/rules/Placement.h"
#include "games/colorblocks/scene/PentominoUnit.h"

namespace colorblocks {

class PentominoUnit;

class PentominoHolder : public engine::Component {
  public:
    std::vector<engine::Ref<PentominoUnit>> pentominoUnitList;
    engine::Vector3 defaultPosition;
    int rotatePosition = 0;  // quarter turns made so far
    float rotateZAngle = 0;  // target angle of the current turn: 0, 90, 180 or -90
    bool isRotating = false;
    bool beingDrag = false;
    float dragThreshold = 0.2f;
    engine::Vector3 targetPosition;
    int entry = -1;      // the piece table entry it was made from
    int slotIndex = -1;  // its slot in the bar

    // Sorting base of a carried piece's squares, above the board's.
    static constexpr int kDragSortingBase = 40;

    // The piece the current touch belongs to, or none.
    static engine::Ref<PentominoHolder> pentominoObjectBeingDrag;

    // Makes the squares of table entry `entry` as copies of `squareTemplate`
    // with the given colours, centres them and takes the bar scale.
    void CreatePentoMino(int tableEntry, const PieceSquares& squares,
                         engine::GameObject* squareTemplate);
    void SetPentominoUnitAtCenter();

    void OnTouchStateChanged(TouchState state);
    // The piece of the bar with a square nearest the pointer (within one
    // spacing in the board plane; the last one so marked wins), or none.
    static PentominoHolder* FindClosedpolyominoHolder(engine::Vector2 pointer);
    void RotatePentominoHolder();
    // Ends a running turn at its target angle at once (a drag never waits
    // for a turn).
    void FinishRotation();
    void BeingDrag();
    void CheckAndClearShadow();
    void CheckAndSnap();
    void SnapBackToDefaultPosition();
    void ClearNearestGrid();

    // The target search of every square not yet on the board, in order
    // (each square's CheckIfOnGridUnitByNearestPosition).
    void CheckIfOnGridUnitByNearestPosition();
    bool AllSquaresHaveTargets() const;
    // The squares as layout indices and colours, for the end test.
    PieceSquares Squares() const;

    void Update() override;
    void OnDestroy() override;

  private:
    engine::RoutineHandle rotateRoutine_;
    engine::RoutineHandle snapRoutine_;
    std::vector<Point2> scratchPoints_;
    TargetSearch scratchSearch_;
};

}  // namespace colorblocks
