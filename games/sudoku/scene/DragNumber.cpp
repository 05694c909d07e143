/*
 * Lets a digit tile be dragged onto the board and brings it home afterwards. While dragging, the
 * tile follows the pointer and the cell that would take the drop is outlined; on release the digit
 * is written there, or the tile glides back from where it was let go. The two ways home exclude
 * each other: a delayed jump after a successful drop, and a glide run by Update after a miss.
 */
#include "games/sudoku/scene/DragNumber.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "games/sudoku/scene/Sudoku.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace sudoku {

using engine::GameObject;
using engine::Vector2;

namespace {}  // namespace

Vector2 DragNumber::Position() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

void DragNumber::MoveTo(Vector2 p) {
    transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void DragNumber::Start() {
    // Both ways home end here, so the tile must stand at its resting place when this runs.
    startPosition = Position();
}

int DragNumber::NearestCell(float* distance) const {
    Sudoku* game = sudoku.get();
    if (!game) return -1;
    const Vector2 here = Position();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(game->cells.size()); ++i) {
        GameObject* obj = game->CellObject(i);
        if (!obj || !obj->CompareTag(kCellTag)) continue;
        const float d = Vector2::Distance(here, obj->transform()->WorldRect().center());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (distance) *distance = bestDistance;
    return best;
}

int DragNumber::ClosestCellIndex() const {
    float distance = 0;
    const int nearest = NearestCell(&distance);
    // Only the nearest cell is considered: if it is too far away or refuses the drop, the result
    // is -1 and no second-nearest cell is tried.
    if (nearest < 0 || distance > maxDropDistance) return -1;
    if (!sudoku || !sudoku->AcceptsDrop(nearest)) return -1;
    return nearest;
}

GameObject* DragNumber::getClosestCell() const {
    const int index = ClosestCellIndex();
    return index < 0 ? nullptr : sudoku->CellObject(index);
}

void DragNumber::OnBeginDrag(engine::PointerEventData& e) {
    // A new drag cancels a glide home and a rest on a cell.
    returnToStart = false;
    // Otherwise the jump home scheduled by the last drop could pull the tile away in the middle of
    // this drag.
    CancelInvoke();
    if (animator) animator->SetBool("end", false);
    dragging_ = true;
    MoveTo(e.position);
}

void DragNumber::OnDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    MoveTo(e.position);
    if (Sudoku* game = sudoku.get()) {
        game->Outline(ClosestCellIndex());
    }
}

void DragNumber::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    MoveTo(e.position);
    Sudoku* game = sudoku.get();
    if (game) game->Outline(-1);

    const int index = game ? ClosestCellIndex() : -1;
    GameObject* target = index >= 0 ? game->CellObject(index) : nullptr;
    // The digit is written only if there is a target; a refused write falls through to the glide,
    // just like a miss.
    if (target && game->WriteDigit(index, digit)) {
        tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
        MoveTo(target->transform()->WorldRect().center());
        if (animator) animator->SetBool("end", true);
        // The tile is looked up again through the reference when the delay ends, and nothing
        // happens if it is gone by then.
        engine::Ref<DragNumber> self = this;
        Invoke(
            [self] {
                if (DragNumber* tile = self.get()) {
                    tile->MoveTo(tile->startPosition);
                    if (tile->animator) tile->animator->SetBool("end", false);
                }
            },
            kDropRest);
        return;
    }

    // Missed: glide back from here.
    returnToStart = true;
    startTime = engine::Time::time();
    lerpStart = Position();
    journeyLength = Vector2::Distance(lerpStart, startPosition);
}

void DragNumber::Update() {
    if (!returnToStart) return;
    // The glide covers resetSpeed * 100 units per second, so a speed of 5 takes 2 seconds for 1000
    // units. A tile released exactly at home has length 0 and gets t = 1, which avoids the
    // division and ends the glide at once.
    const float t = journeyLength > 0 ? (engine::Time::time() - startTime) *
                                            static_cast<float>(resetSpeed) * 100 / journeyLength
                                      : 1;
    MoveTo(Vector2::Lerp(lerpStart, startPosition, t));
    if (t >= 1) returnToStart = false;
}

}  // namespace sudoku
