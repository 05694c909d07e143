// CharacterScrollerBlocks: the skin carousel. One copy of every skin sits
// on a row through `centerPoint`; the item at the centre is larger, comes
// forward and spins. A horizontal swipe scrolls the row and the nearest item
// snaps to the centre; the arrow buttons and the Left / Right keys step one
// item. Locked skins are tinted; the buttons select the current skin or
// unlock it with coins.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"

namespace colorblocks {

class CharacterBlocks;

class CharacterScrollerBlocks : public engine::Component {
  public:
    float minScale = 1;
    float maxScale = 1.5f;
    float characterSpace = 3;
    float moveForwardAmount = 2;
    float swipeThresholdX = 5;
    float swipeThresholdY = 30;
    float rotateSpeed = 30;
    float snapTime = 0.3f;
    float resetRotateSpeed = 180;
    float scrollSpeedFactor = 0.25f;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 originalRotation{0, 0, 0};
    engine::Color lockColor = engine::Color::black();
    engine::Vector3 centerPoint{0, 0, 0};

    std::vector<engine::Ref<CharacterBlocks>> listCharacter;
    engine::Ref<CharacterBlocks> currentCharacter;
    engine::Ref<CharacterBlocks> lastCurrentCharacter;
    engine::Vector2 startPos, endPos;
    float startTime = 0, endTime = 0;
    bool hasMoved = false;
    bool isCurrentCharacterRotating = false;

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> priceImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> selectButton;
    engine::Ref<engine::Text> selectLabel;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::GameObject> lockButton;

    static CharacterScrollerBlocks* Instance() { return instance_.get(); }

    void SelectCharacter();
    void UnlockCharacter();
    void ScrollLeft() { Step(-1); }
    void ScrollRight() { Step(1); }

    int CurrentIndex() const;
    // The vertical-axis angle of each item (shown by narrowing it).
    float ItemAngle(int index) const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void MoveItems(float dx);
    void PlaceItem(int index);
    void StartSnap();
    void StartTurning();
    void StopTurningWithReset();
    void RefreshButtons();
    void Step(int direction);
    void Tint(int index);

    std::vector<float> angles_;
    bool pointerDown_ = false;
    bool snapping_ = false;
    float snapLeft_ = 0;   // distance still to cover
    float snapSpeed_ = 0;  // signed, per second
    float resetFrom_ = 0, resetTime_ = 0, resetElapsed_ = 0;
    int resetIndex_ = -1;
    bool built_ = false;
    static engine::Ref<CharacterScrollerBlocks> instance_;
};

}  // namespace colorblocks
