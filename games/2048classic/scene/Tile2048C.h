// Tile2048C: one of the 16 cells of the board. The cells stay for the whole
// scene; only their values change. The shown tile is the child object
// "NumberedCell" (a rounded image with the value text); the cell's animation
// controller plays "Appear" when a tile is placed and "Merge" when two tiles
// become one, both as a scale pop of the NumberedCell.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace classic2048 {

class Tile2048C : public engine::Component {
  public:
    static constexpr const char* kNumberedCell = "NumberedCell";
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kMerge = "Merge";

    int number = 0;  // 0 = empty cell
    bool mergedThisTurn = false;
    int indRow = 0;  // 0 = top
    int indCol = 0;  // 0 = left
    engine::Ref<engine::Text> TileText;
    engine::Ref<engine::Image> TileImage;  // on the child "NumberedCell"
    engine::Ref<engine::Animator> TileAnimator;

    int Number() const { return number; }
    // 0 hides the tile image and text; any other value applies its style
    // and shows both.
    void SetNumber(int value);
    // Fires a trigger of the cell's animation controller ("Appear", "Merge").
    void SetTrigger(const std::string& trigger);
    // Shifts the shown tile from its cell, in canvas units; an animated move
    // glides the tiles this way before the values change.
    void SetSlideOffset(engine::Vector2 offset);

    void Awake() override;
    void LateUpdate() override;

    // The states "Idle", "Appear" and "Merge" with their transitions, posing
    // the scale of `numberedCell`.
    static void DefineAnimations(engine::Animator& animator, engine::GameObject* numberedCell);
    static constexpr float kAppearSeconds = 0.18f;
    static constexpr float kMergeSeconds = 0.16f;

  private:
    void ApplyStyle(int num);
    void ApplyStyleFromHolder(int index);
    void FitFont();
    engine::GameObject* NumberedCell() const;
    float fittedHeight_ = -1;
};

}  // namespace classic2048
