/*
 * Turns a press on the board into node touches and a rubber band. The pointer handlers only set or
 * clear the drawing flag; Update does the work: it ends a stroke that may not go on, touches the
 * nodes under the pointer, then stretches the band from the last node that took the path. The node
 * list and the win and fail flags are shared with MainScript and GameData, so a touch can change
 * them in mid-loop.
 */
#include "games/energylink/scene/DragDraw.h"

#include <cmath>

#include "engine/input/Input.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"
#include "games/energylink/scene/VoltPieces.h"

namespace energylink {

using namespace engine;

void DragDraw::Start() {
    if (white && !fakeline) {
        GameObject* band = Instantiate(white.get(), white->parent());
        band->name = "fakeline";
        fakeline = band;
    }
    HideBand();
}

void DragDraw::OnPointerDown(PointerEventData&) {
    drawing = true;
}

void DragDraw::OnPointerUp(PointerEventData&) {
    drawing = false;
    HideBand();
}

void DragDraw::HideBand() {
    if (fakeline) fakeline->SetActive(false);
}

void DragDraw::Update() {
    GameData& d = GameData::getInstance();
    MainScript* main = d.main.get();
    if (drawing && (d.isfail || d.isWin || !main || main->TimedOut())) {
        drawing = false;
        HideBand();
        return;
    }
    // A release the board did not see (off the board, or under a panel) ends drawing too.
    if (drawing && !Input::GetMouseButton(0) && Input::touchCount() == 0) {
        drawing = false;
        HideBand();
    }
    if (!drawing || !main) return;
    const Vector2 pointer = Input::mousePosition();
    // Indexes, not iterators: a win during a touch may change the scene's lists.
    for (std::size_t i = 0; i < main->nodes.size(); ++i) {
        GameObject* g = main->nodes[i].get();
        if (!g || !g->activeInHierarchy()) continue;
        VoltNode* v = g->GetComponentInChildren<VoltNode>();
        if (!v) continue;
        const Vector3 c = v->transform()->position();
        if (std::hypot(pointer.x - c.x, pointer.y - c.y) > kNodeTouchRadius) continue;
        v->touchNode();
        // Both flags are read after touchNode, so a touch that leaves either one set keeps the
        // band on the previous node.
        if (!d.FailLink && !d.isfail) anchor = v->gameObject();
    }
    if (d.isfail || d.isWin) {
        HideBand();
        return;
    }
    if (anchor) PlaceBand(pointer);
}

void DragDraw::PlaceBand(Vector2 pointer) {
    GameObject* band = fakeline.get();
    GameObject* from = anchor.get();
    if (!band || !from) return;
    const Vector3 a = from->transform()->position();
    const float dx = pointer.x - a.x, dy = pointer.y - a.y;
    band->SetActive(true);
    band->transform()->SetPosition({a.x, a.y, 0});
    band->transform()->sizeDelta.x = std::hypot(dx, dy);
    // atan2 gives radians and 57.29578 turns them into degrees: a pointer 30 right and 40 up of
    // the node gives a band 50 long at about 53 degrees.
    band->transform()->SetLocalRotation(std::atan2(dy, dx) * 57.29578f);
}

}  // namespace energylink
