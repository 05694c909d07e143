// One cell of the Classic 2048 board; see Tile2048C.h.
#include "games/2048classic/scene/Tile2048C.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/2048classic/scene/TileStyleHolder2048C.h"

namespace classic2048 {

using namespace engine;

namespace {

// The value text's size as a share of the tile's height, by digit count:
// numbers stay large and bold, and shrink only as far as four digits need.
float FontShare(int digits) {
    // The tests run from the shortest number up, so each one needs only an upper bound; five
    // digits or more fall through to the last share.
    if (digits <= 2) return 0.50f;
    if (digits == 3) return 0.40f;
    if (digits == 4) return 0.34f;
    return 0.28f;
}

constexpr float kMergePeak = 1.2f;

}  // namespace

// The lookup by name covers the time before TileImage is set. The result can be null, so callers
// test it before use.
GameObject* Tile2048C::NumberedCell() const {
    if (TileImage) return TileImage->gameObject();
    return gameObject()->FindChild(kNumberedCell);
}

// Fills only the references that are still unset, so ones assigned beforehand are kept.
void Tile2048C::Awake() {
    GameObject* cell = gameObject()->FindChild(kNumberedCell);
    if (!TileImage && cell) TileImage = cell->GetComponent<Image>();
    if (!TileText && cell) TileText = cell->GetComponentInChildren<Text>(true);
    if (!TileAnimator) TileAnimator = GetComponent<Animator>();
}

void Tile2048C::SetNumber(int value) {
    number = value;
    GameObject* cell = NumberedCell();
    // An emptied cell keeps its old text and colours on the hidden child; the next styled value
    // overwrites them.
    if (value == 0) {
        if (cell) cell->SetActive(false);
        return;
    }
    // Styling comes before activation, so the child is switched on already carrying its new text
    // and colour.
    ApplyStyle(value);
    if (cell) cell->SetActive(true);
}

void Tile2048C::ApplyStyle(int num) {
    const int index = TileStyleHolder2048C::StyleIndex(num);
    // Stops a negative index here, because ApplyStyleFromHolder checks only the upper bound before
    // casting to size_t.
    if (index < 0) {
        Log::Error("Check the numbers that you pass to ApplyStyle!");
        return;
    }
    ApplyStyleFromHolder(index);
}

void Tile2048C::ApplyStyleFromHolder(int index) {
    TileStyleHolder2048C* holder = TileStyleHolder2048C::Instance();
    // The list has to reach the index: 2048 has index 10 and so needs at least 11 styles.
    if (!holder || index >= static_cast<int>(holder->TileStyles.size())) {
        Log::Error("Check the numbers that you pass to ApplyStyle!");
        return;
    }
    const TileStyle& style = holder->TileStyles[static_cast<size_t>(index)];
    if (TileText) {
        TileText->text = std::to_string(style.Number);
        TileText->color = style.TextColor;
    }
    if (TileImage) TileImage->color = style.TileColor;
    // Forgets the cached height, since the digit count may have changed while the height did not.
    // Without this, a cell going from 64 to 128 would keep the larger two-digit font.
    fittedHeight_ = -1;
    FitFont();
}

void Tile2048C::FitFont() {
    if (!TileText || !TileImage) return;
    const float height = TileImage->transform()->rect().height;
    // LateUpdate comes through here for every non-empty cell, so an unchanged height ends the work
    // early.
    if (height == fittedHeight_) return;
    fittedHeight_ = height;
    const int digits = static_cast<int>(TileText->text.size());
    // At a height of 100, "64" gets size 50, "128" gets 40 and "2048" gets 34. The lower bound of
    // 1 keeps the size positive when the rect has no height.
    TileText->fontSize = std::max(1, static_cast<int>(height * FontShare(digits)));
}

void Tile2048C::LateUpdate() {
    // The grid fitter may resize the cells; keep the text in proportion.
    if (number != 0) FitFont();
}

void Tile2048C::SetTrigger(const std::string& trigger) {
    if (TileAnimator) TileAnimator->SetTrigger(trigger);
}

void Tile2048C::SetSlideOffset(Vector2 offset) {
    // The offset is assigned, not added, so repeated calls do not accumulate, and the cell's own
    // transform stays where it is.
    if (GameObject* cell = NumberedCell()) cell->transform()->anchoredPosition = offset;
}

void Tile2048C::DefineAnimations(Animator& animator, GameObject* numberedCell) {
    Ref<GameObject> target = numberedCell;
    auto pose = [target](float scale) {
        if (GameObject* g = target.get()) g->transform()->SetLocalScale({scale, scale, 1});
    };
    // A held pose: the clip ends at once, so a still board lets the loop rest.
    animator.AddState({"Idle", 0, false, [pose](GameObject&, float) { pose(1); }});
    animator.AddState({kAppear, kAppearSeconds, false, [pose](GameObject&, float t) {
                           pose(Evaluate(Ease::OutBack, t / kAppearSeconds));
                       }});
    animator.AddState({kMerge, kMergeSeconds, false, [pose](GameObject&, float t) {
                           // Up to the peak in the first half, back to 1 in the second.
                           const float p = t / kMergeSeconds;
                           const float rise = p < 0.5f ? p * 2 : (1 - p) * 2;
                           pose(1 + (kMergePeak - 1) * Evaluate(Ease::OutQuad, rise));
                       }});
    animator.SetDefaultState("Idle");
    auto transition = [&animator](const std::string& from, const std::string& to,
                                  const std::string& trigger) {
        Animator::Transition t;
        t.from = from;
        t.to = to;
        t.trigger = trigger;
        t.onEnd = trigger.empty();  // no trigger: leave when the clip has played
        animator.AddTransition(t);
    };
    transition("Any", kAppear, kAppear);
    transition("Any", kMerge, kMerge);
    transition(kAppear, "Idle", "");
    transition(kMerge, "Idle", "");
}

}  // namespace classic2048
