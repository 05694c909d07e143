// A unit square; see PentominoUnit.h.
#include "games/colorblocks/scene/PentominoUnit.h"

#include <algorithm>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/GridUnitBlocks.h"

namespace colorblocks {

using namespace engine;

namespace {

// Colours, orders and animates a square built from skin layers. A following layer's colour goes
// through Shaded and then Tinted, while a fixed one is only tinted; the preview methods recolour
// the target cell, not the square. The animations set scale and transparency from the time spent
// in the state, so nothing builds up from frame to frame.
Color Shaded(Color base, float shade) {
    const Color towards = shade >= 0 ? Color::white() : Color::black();
    const float t = std::clamp(shade >= 0 ? shade : -shade, 0.0f, 1.0f);
    return Color(base.r + (towards.r - base.r) * t, base.g + (towards.g - base.g) * t,
                 base.b + (towards.b - base.b) * t, base.a);
}

Color Tinted(Color c, Color tint) {
    return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

void SetAlpha(GameObject& g, float alpha) {
    if (auto* unit = g.GetComponent<PentominoUnit>()) {
        for (SkinLayer& layer : unit->layers) {
            if (!layer.renderer) continue;
            // Alpha is written afresh, since multiplying the current value would fade faster with
            // each frame; an overlay whose own alpha is 0.4 gets 0.2 at half fade.
            layer.renderer->color.a =
                std::clamp(alpha, 0.0f, 1.0f) * (layer.follows ? 1.0f : layer.own.a);
        }
    }
}

}  // namespace

void PentominoUnit::SetPentominoUnitColor() {
    const GameManagerBlocks* gm = GameManagerBlocks::Instance();
    const Color base = gm ? gm->DisplayColor(pentominoUnitColor) : Color::white();
    for (SkinLayer& layer : layers) {
        if (!layer.renderer) continue;
        layer.renderer->color = Tinted(layer.follows ? Shaded(base, layer.shade) : layer.own, tint);
    }
}

void PentominoUnit::SetSortingBase(int base) {
    int order = base;
    for (SkinLayer& layer : layers) {
        // A layer without a renderer takes no order, so the used orders stay consecutive.
        if (layer.renderer) layer.renderer->sortingOrder = order++;
    }
}

void PentominoUnit::ResetShadow() {
    const GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (gridUnitUnderThisPentominoUnit && gm) {
        gridUnitUnderThisPentominoUnit->SetColor(gm->gridDefaultColor);
    }
}

// Does not remember the cell: the holder stores it in gridUnitUnderThisPentominoUnit, where
// ResetShadow looks for it.
void PentominoUnit::AddShadowOnGrid(GridUnitBlocks* cell) {
    const GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (cell && gm) cell->SetColor(gm->gridShadowColor);
}

void PentominoUnit::DefineAnimations(Animator& animator) {
    animator.AddState({"Idle", 1.0f, true, [](GameObject&, float) {}});
    // Grows from nothing to full size with a small overshoot.
    animator.AddState({"New", 0.22f, false, [](GameObject& g, float t) {
                           // The 0.22 here and the state's length have to change together, or the
                           // growth would be cut short or finish early.
                           const float p = std::clamp(t / 0.22f, 0.0f, 1.0f);
                           const float s = Evaluate(Ease::OutBack, p);
                           g.transform()->SetLocalScale({s, s, 1});
                       }});
    // Swells and fades away (played by a copy of the square being removed).
    animator.AddState({"Destroy", 0.45f, false, [](GameObject& g, float t) {
                           const float p = std::clamp(t / 0.45f, 0.0f, 1.0f);
                           // The scale runs from 0.5 to 1.4: at half time OutQuad gives 0.75, so
                           // the scale is 1.175 and the alpha 0.5.
                           const float s = 0.5f + 0.9f * Evaluate(Ease::OutQuad, p);
                           g.transform()->SetLocalScale({s, s, 1});
                           SetAlpha(g, 1.0f - p);
                       }});
    animator.SetDefaultState("Idle");
    for (const char* trigger : {"New", "Destroy"}) {
        Animator::Transition on;
        on.from = "Any";
        on.to = trigger;
        on.trigger = trigger;
        animator.AddTransition(on);
    }
    // Only New leads back to Idle, and Idle sets nothing, so the square keeps the full size it has
    // reached.
    Animator::Transition back;
    back.from = "New";
    back.to = "Idle";
    back.onEnd = true;
    animator.AddTransition(back);
}

}  // namespace colorblocks
