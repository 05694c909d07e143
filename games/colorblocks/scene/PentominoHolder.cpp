// A piece of the bar; see PentominoHolder.h.
#include "games/colorblocks/scene/PentominoHolder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/World.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/GridUnitBlocks.h"
#include "games/colorblocks/scene/PentominoBar.h"
#include "games/colorblocks/scene/PentominoUnit.h"

namespace colorblocks {

using namespace engine;

// Builds a piece from its squares and runs its touch from press to landing. Enter claims the touch
// for one piece, Move turns it into a drag once the pointer has gone far enough, and Exit makes it
// a turn or a drop. During a drag, Update moves the piece and searches for the cells beneath it,
// leaving each square's target in the square itself. The drop reads those targets: a full set
// hands the piece to the game manager and destroys it, anything less sends it home. Turns and
// flights home run as coroutines, which a drag must stop first.
Ref<PentominoHolder> PentominoHolder::pentominoObjectBeingDrag;

namespace {

constexpr int kBarSortingBase = 20;

// Signed shortest angle from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to) {
    // Example: from 180 to -90 the remainder is -270, which the second correction makes 90, so the
    // fourth quarter turn position is reached by going on counter-clockwise.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

Routine Turn(PentominoHolder* piece, float rotateSpeed) {
    // While this is set BeingDrag does not move the piece; it is cleared at the end of the loop or
    // by FinishRotation.
    piece->isRotating = true;
    for (;;) {
        Transform* t = piece->transform();
        const float d = DeltaAngle(t->localRotation(), piece->rotateZAngle);
        if (d <= 0.01f) break;
        // Eases out towards the target and never passes it.
        const float step = rotateSpeed * std::min(std::fabs(d), 90.0f) * Time::deltaTime();
        t->SetLocalRotation(t->localRotation() + std::min(step, d));
        co_await NextFrame{};
    }
    piece->isRotating = false;
}

Routine FlyBack(PentominoHolder* piece, float snapSpeed) {
    for (;;) {
        Transform* t = piece->transform();
        const Vector3 to = piece->defaultPosition;
        const Vector3 at = t->position();
        const Vector3 gap = to - at;
        // The distance ignores depth; the final SetPosition puts x, y and z exactly home.
        if (std::hypot(gap.x, gap.y) < 0.01f) {
            t->SetPosition(to);
            break;
        }
        // The clamp prevents overshoot on a long frame. With snapSpeed 8, a frame of 1/60 s closes
        // about 13% of the gap, and one of 0.2 s (8 * 0.2 = 1.6) closes it all.
        const float k = std::min(1.0f, snapSpeed * Time::deltaTime());
        t->SetPosition(at + gap * k);
        co_await NextFrame{};
    }
}

}  // namespace

void PentominoHolder::CreatePentoMino(int tableEntry, const PieceSquares& squares,
                                      GameObject* squareTemplate) {
    entry = tableEntry;
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    const float spacing = gm ? gm->spacing : 2.0f;
    for (const PieceSquare& s : squares) {
        GameObject* g = squareTemplate ? Instantiate(squareTemplate, gameObject())
                                       : GameObject::Create("PentominoUnit", gameObject());
        g->name = "PentominoUnit";
        g->SetActive(true);
        auto* unit = g->GetComponent<PentominoUnit>();
        if (!unit) unit = g->AddComponent<PentominoUnit>();
        if (unit->layers.empty()) {
            // No skin to copy: a plain square in the square's colour.
            auto* plain = g->AddComponent<SpriteRenderer>();
            plain->sprite = Sprite::Rounded(12);
            plain->size = {spacing * 0.92f, spacing * 0.92f};
            unit->layers.push_back({plain, true, 0, Color::white()});
        }
        // Rows grow downwards, hence the minus sign: row 1, column 2 at spacing 2 goes to (4, -2).
        g->transform()->SetLocalPosition({static_cast<float>(s.pentominoUnitIndex.col) * spacing,
                                          -static_cast<float>(s.pentominoUnitIndex.row) * spacing,
                                          0});
        unit->pentominoUnitIndex = {static_cast<float>(s.pentominoUnitIndex.row),
                                    static_cast<float>(s.pentominoUnitIndex.col)};
        unit->pentominoUnitColor = s.pentominoUnitColor;
        unit->SetPentominoUnitColor();
        unit->SetSortingBase(kBarSortingBase);
        g->transform()->SetLocalScale({0, 0, 1});
        if (unit->animator) unit->animator->SetTrigger("New");
        pentominoUnitList.push_back(unit);
    }
    SetPentominoUnitAtCenter();
    // The home that FlyBack returns to, so the caller must have placed the piece already.
    defaultPosition = transform()->position();
    if (gm) transform()->SetLocalScale(gm->polyominoHolderDefaultScale);
}

// Shifts the squares so that their mean lies on the holder's origin, the point the piece turns and
// is carried by. Three squares at x 0, 2 and 4 have mean 2 and move to -2, 0 and 2.
void PentominoHolder::SetPentominoUnitAtCenter() {
    if (pentominoUnitList.empty()) return;
    Vector3 mean{0, 0, 0};
    for (auto& u : pentominoUnitList) {
        if (u) mean = mean + u->transform()->localPosition();
    }
    mean = mean * (1.0f / static_cast<float>(pentominoUnitList.size()));
    for (auto& u : pentominoUnitList) {
        if (u) u->transform()->SetLocalPosition(u->transform()->localPosition() - mean);
    }
}

PentominoHolder* PentominoHolder::FindClosedpolyominoHolder(Vector2 pointer) {
    pentominoBar* bar = pentominoBar::Instance();
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!bar || !gm) return nullptr;
    PentominoHolder* found = nullptr;
    for (auto& piece : bar->pentominoHolderList) {
        if (!piece) continue;
        for (auto& u : piece->pentominoUnitList) {
            if (!u) continue;
            const Vector3 p = u->transform()->position();
            if (std::hypot(p.x - pointer.x, p.y - pointer.y) < gm->spacing) found = piece.get();
        }
    }
    return found;
}

void PentominoHolder::OnTouchStateChanged(TouchState state) {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!gm) return;
    switch (state) {
        case TouchState::Enter:
            // The search gives one answer for the whole bar, so at most one piece finds itself
            // here. The second test leaves a touch that already has a piece with that piece.
            if (FindClosedpolyominoHolder(gm->TouchStartWorld()) == this &&
                !pentominoObjectBeingDrag) {
                pentominoObjectBeingDrag = this;
            }
            break;
        case TouchState::Move: {
            const Vector3 d = gm->deltaMousePosition;
            // Until the movement passes the threshold the touch still counts as a tap, so a
            // slightly unsteady finger turns the piece instead of lifting it.
            if (pentominoObjectBeingDrag.get() == this && !beingDrag &&
                std::hypot(d.x, d.y) > gm->touchOrDragThresHold) {
                beingDrag = true;
                // A running turn would hold BeingDrag back, and a running FlyBack would pull
                // against the pointer, so both end before the first drag step.
                FinishRotation();
                if (snapRoutine_) StopCoroutine(snapRoutine_);
                snapRoutine_ = {};
                // At scale 1 the squares stand one board spacing apart, which the target search
                // needs because it works on their world positions.
                transform()->SetLocalScale({1, 1, 1});
                for (auto& u : pentominoUnitList) {
                    if (u) u->SetSortingBase(kDragSortingBase);
                }
            }
            break;
        }
        case TouchState::Exit:
            if (pentominoObjectBeingDrag.get() != this) break;
            pentominoObjectBeingDrag = nullptr;
            if (!beingDrag) {
                RotatePentominoHolder();
                break;
            }
            // The drop: a last target search, then the preview goes.
            CheckIfOnGridUnitByNearestPosition();
            // Only the cell colours are reset; the squares keep their targets, which CheckAndSnap
            // reads next.
            for (auto& u : pentominoUnitList) {
                if (u && u->gridUnitUnderThisPentominoUnit) {
                    u->gridUnitUnderThisPentominoUnit->SetColor(gm->gridDefaultColor);
                }
            }
            beingDrag = false;
            CheckAndSnap();
            ClearNearestGrid();
            // A landed piece is already marked for destruction and keeps its look; one flying home
            // goes back to bar size and sorting.
            if (!gameObject()->IsDestroyPending()) {
                transform()->SetLocalScale(gm->polyominoHolderDefaultScale);
                for (auto& u : pentominoUnitList) {
                    if (u) u->SetSortingBase(kBarSortingBase);
                }
            }
            break;
    }
}

void PentominoHolder::RotatePentominoHolder() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    rotatePosition = (rotatePosition + 1) % 4;
    // The target runs 90, 180, -90, 0; DeltaAngle handles the wrap.
    rotateZAngle = rotatePosition == 3 ? -90.0f : static_cast<float>(rotatePosition) * 90.0f;
    if (rotateRoutine_) StopCoroutine(rotateRoutine_);
    rotateRoutine_ = StartCoroutine(Turn(this, gm ? gm->rotateSpeed : 6.0f));
    // A turn asked for while the piece is carried finishes at once.
    if (beingDrag) FinishRotation();
}

// Stopping the coroutine skips its last line, so isRotating has to be cleared here as well.
void PentominoHolder::FinishRotation() {
    if (rotateRoutine_) StopCoroutine(rotateRoutine_);
    rotateRoutine_ = {};
    transform()->SetLocalRotation(rotateZAngle);
    isRotating = false;
}

void PentominoHolder::BeingDrag() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (isRotating || !gm) return;
    if (!beingDrag) return;
    const Vector2 pointer = GameManagerBlocks::PointerWorld();
    targetPosition = Vector3{pointer.x, pointer.y, defaultPosition.z - 2} + gm->movingOffset;
    const Vector3 at = transform()->position();
    const Vector3 gap = targetPosition - at;
    // Within the threshold the piece rests and no new search runs, so the targets of the last step
    // stay in force.
    if (std::hypot(gap.x, gap.y) > dragThreshold) {
        const float k = std::min(1.0f, Time::deltaTime() * gm->dragSpeed);
        transform()->SetPosition(at + gap * k);
        CheckIfOnGridUnitByNearestPosition();
        ClearNearestGrid();
    }
}

void PentominoHolder::CheckIfOnGridUnitByNearestPosition() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!gm) return;
    scratchPoints_.clear();
    for (auto& u : pentominoUnitList) {
        if (!u) continue;
        // All old shadows go before any new one is drawn. In a single pass, a square could wipe
        // the shadow its neighbour had just cast on the cell it is leaving.
        u->ResetShadow();
        const Vector3 p = u->transform()->position();
        scratchPoints_.push_back({p.x, p.y});
    }
    FindTargets(scratchPoints_, gm->board, gm->Geometry(), scratchSearch_);
    // Counts non-null squares only, matching the order in which the points were pushed; both loops
    // must skip the same squares.
    size_t i = 0;
    for (auto& u : pentominoUnitList) {
        if (!u) continue;
        const auto& target = scratchSearch_.targets[i];
        if (target) {
            GridUnitBlocks* cell = gm->CellAt(*target);
            u->gridUnitUnderThisPentominoUnit = cell;
            u->pentominoDropIndex = {static_cast<float>(target->row),
                                     static_cast<float>(target->col)};
            u->AddShadowOnGrid(cell);
        } else {
            u->gridUnitUnderThisPentominoUnit = nullptr;
            u->pentominoDropIndex = {-1, -1};
        }
        u->nearestGrid = scratchSearch_.reference && *scratchSearch_.reference == i && target
                             ? gm->CellAt(*target)
                             : nullptr;
        ++i;
    }
}

// An empty piece has no targets, otherwise it would count as fitting anywhere.
bool PentominoHolder::AllSquaresHaveTargets() const {
    if (pentominoUnitList.empty()) return false;
    for (auto& u : pentominoUnitList) {
        if (!u || !u->gridUnitUnderThisPentominoUnit) return false;
    }
    return true;
}

// The preview is all or nothing: if three of four squares have a cell, those three are set back to
// the default colour. The targets themselves stay.
void PentominoHolder::CheckAndClearShadow() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!gm || AllSquaresHaveTargets()) return;
    for (auto& u : pentominoUnitList) {
        if (u && u->gridUnitUnderThisPentominoUnit) {
            u->gridUnitUnderThisPentominoUnit->SetColor(gm->gridDefaultColor);
        }
    }
}

void PentominoHolder::CheckAndSnap() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (gm && AllSquaresHaveTargets()) {
        // The manager must take over the squares' targets before the piece is destroyed.
        gm->OnPentominoHolderSnapToGrid(this);
        Destroy(gameObject());
        return;
    }
    SnapBackToDefaultPosition();
}

void PentominoHolder::SnapBackToDefaultPosition() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    // Two flights at once would each move the piece every frame.
    if (snapRoutine_) StopCoroutine(snapRoutine_);
    snapRoutine_ = StartCoroutine(FlyBack(this, gm ? gm->snapSpeed : 8.0f));
}

void PentominoHolder::ClearNearestGrid() {
    for (auto& u : pentominoUnitList) {
        if (u) u->nearestGrid = nullptr;
    }
}

// Turning changes the transform, not these indices, so the result describes the piece as it was
// dealt.
PieceSquares PentominoHolder::Squares() const {
    PieceSquares out;
    for (auto& u : pentominoUnitList) {
        if (u) out.push_back({u->LayoutIndex(), u->pentominoUnitColor});
    }
    return out;
}

void PentominoHolder::Update() {
    BeingDrag();
    CheckAndClearShadow();
}

void PentominoHolder::OnDestroy() {
    // Enter refuses a new piece while this is set, so a piece that goes away mid-touch must
    // release it.
    if (pentominoObjectBeingDrag.get() == this) pentominoObjectBeingDrag = nullptr;
}

}  // namespace colorblocks
