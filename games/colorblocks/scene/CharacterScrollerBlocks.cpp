// The skin carousel; see CharacterScrollerBlocks.h.
#include "games/colorblocks/scene/CharacterScrollerBlocks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"
#include "games/colorblocks/rules/Progress.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"
#include "games/colorblocks/scene/CoinManager.h"
#include "games/colorblocks/scene/PentominoUnit.h"
#include "games/colorblocks/scene/SoundManagerBlocks.h"

namespace colorblocks {

using namespace engine;

// Runs a scrollable row of skin copies and the controls around it. Start clones the manager's
// templates into listCharacter and keeps a turn angle for each in angles_. Update then drives
// everything: keys and drags shift the row through MoveItems, StartSnap picks the item nearest the
// centre, later frames finish that snap, and the current item spins again. RefreshButtons ends
// each frame by matching texts and buttons to currentCharacter. lastCurrentCharacter is the item
// that was current before the latest snap.
Ref<CharacterScrollerBlocks> CharacterScrollerBlocks::instance_;

namespace {

// Clamps t, so an overshoot holds at b: Lerp(1, 1.5, 1.2) gives 1.5.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Takes a member pointer, so the sound field is read only once a manager is known to exist;
// without one nothing plays.
void PlayEffect(Kestrel::Sound SoundManagerBlocks::*sound) {
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) sm->PlaySound(sm->*sound, true, 1);
}

}  // namespace

void CharacterScrollerBlocks::Awake() {
    // The newest carousel wins and an earlier one is destroyed. CoinManager does the reverse and
    // keeps its first copy.
    if (instance_ && instance_.get() != this) Destroy(instance_->gameObject());
    instance_ = this;
}

void CharacterScrollerBlocks::Start() {
    CharacterManagerBlocks* skins = CharacterManagerBlocks::Instance();
    if (!skins) return;
    const int count = static_cast<int>(skins->characters.size());
    const int k = skins->CurrentCharacterIndex();
    for (int i = 0; i < count; ++i) {
        GameObject* original = skins->characters[static_cast<size_t>(i)].get();
        if (!original) continue;
        GameObject* item = Instantiate(original, gameObject());
        item->name = "CharacterItem" + std::to_string(i);
        item->SetActive(true);
        item->layer = 0;
        auto* info = item->GetComponent<CharacterBlocks>();
        if (!info) info = item->AddComponent<CharacterBlocks>();
        // SelectCharacter stores this number and RefreshButtons compares it with the selected
        // index, so it must be the template's index.
        info->characterSequenceNumber = i;
        // Offsets count from the selected index, so that skin opens at the centre: with k = 2 and
        // a spacing of 6, item 0 stands 12 to the left and item 3 stands 6 to the right.
        item->transform()->SetPosition(centerPoint +
                                       Vector3{static_cast<float>(i - k) * characterSpace, 0, 0});
        item->transform()->SetLocalRotation(originalRotation.z);
        if (auto* unit = item->GetComponent<PentominoUnit>()) {
            // Each item shows its skin in a colour of its own.
            unit->pentominoUnitColor = static_cast<pentominoColor>(i % 4 + 1);
            for (SkinLayer& layer : unit->layers) {
                if (layer.renderer) layer.renderer->sortingLayerName = "CharacterSelectionUI";
            }
        }
        listCharacter.push_back(info);
        // Pushed together with listCharacter, so one index serves both lists; a change to one
        // needs the same change to the other.
        angles_.push_back(originalRotation.y);
    }
    for (int i = 0; i < static_cast<int>(listCharacter.size()); ++i) {
        Tint(i);
        PlaceItem(i);
    }
    if (!listCharacter.empty()) {
        currentCharacter = listCharacter[static_cast<size_t>(
            std::clamp(k, 0, static_cast<int>(listCharacter.size()) - 1))];
    }
    // Null differs from the current item, which makes the first RefreshButtons choose between the
    // select, unlock and lock buttons.
    lastCurrentCharacter = nullptr;
    built_ = true;
    StartTurning();
}

void CharacterScrollerBlocks::OnEnable() {
    // Before Start has built the row there is nothing to turn.
    if (built_) StartTurning();
}

int CharacterScrollerBlocks::CurrentIndex() const {
    for (size_t i = 0; i < listCharacter.size(); ++i) {
        if (listCharacter[i] == currentCharacter) return static_cast<int>(i);
    }
    // Callers test for -1 before they use the result as an index.
    return -1;
}

float CharacterScrollerBlocks::ItemAngle(int index) const {
    return index >= 0 && index < static_cast<int>(angles_.size())
               ? angles_[static_cast<size_t>(index)]
               : 0.0f;
}

void CharacterScrollerBlocks::Tint(int index) {
    CharacterBlocks* info = listCharacter[static_cast<size_t>(index)].get();
    if (!info) return;
    if (auto* unit = info->GetComponent<PentominoUnit>()) {
        // The tint is set before the recolouring call, which can then work with the new value.
        // UnlockCharacter comes back here to lift the lock colour.
        unit->tint = info->IsUnlocked() ? Color::white() : lockColor;
        unit->SetPentominoUnitColor();
    }
}

void CharacterScrollerBlocks::PlaceItem(int index) {
    CharacterBlocks* info = listCharacter[static_cast<size_t>(index)].get();
    if (!info) return;
    Transform* t = info->transform();
    Vector3 p = t->position();
    const float d = std::fabs(p.x - centerPoint.x);
    const float h = characterSpace * 0.5f;
    float scale = minScale;
    p.z = centerPoint.z;
    // Items grow only within half a spacing of the centre, so two neighbours are not enlarged at
    // once. With h = 3, scales 1 to 1.5 and a forward amount of 2, an item 1.5 away gets scale
    // 1.25 and a z shift of 1.
    if (h > 0 && d < h) {
        scale = Lerp(minScale, maxScale, 1 - d / h);
        p.z = centerPoint.z + Lerp(0, moveForwardAmount, 1 - d / h);
    }
    t->SetPosition(p);
    // A turn about the vertical axis, seen from the front, narrows the item.
    const float turn = std::fabs(std::cos(ItemAngle(index) * 3.14159265f / 180.0f));
    // A turn of 60 degrees halves the width. At 90 degrees the 0.08 floor leaves a thin strip
    // where the item would otherwise vanish.
    t->SetLocalScale({originalScale.x * scale * std::max(0.08f, turn), originalScale.y * scale,
                      originalScale.z * scale});
}

void CharacterScrollerBlocks::MoveItems(float dx) {
    for (int i = 0; i < static_cast<int>(listCharacter.size()); ++i) {
        if (!listCharacter[static_cast<size_t>(i)]) continue;
        Transform* t = listCharacter[static_cast<size_t>(i)]->transform();
        t->SetPosition(t->position() + Vector3{dx, 0, 0});
        PlaceItem(i);
    }
}

void CharacterScrollerBlocks::StartTurning() {
    isCurrentCharacterRotating = CurrentIndex() >= 0;
    resetIndex_ = -1;
}

void CharacterScrollerBlocks::StopTurningWithReset() {
    // A drag calls this on each step; the early return keeps a turn-back already under way from
    // starting over.
    if (!isCurrentCharacterRotating) return;
    isCurrentCharacterRotating = false;
    const int i = CurrentIndex();
    if (i < 0) return;
    // Back to the rest angle the short way, at resetRotateSpeed.
    float a = std::fmod(angles_[static_cast<size_t>(i)] - originalRotation.y, 360.0f);
    // With a rest angle of 0, 560 degrees reduces to 200 and then to -160. That looks the same and
    // takes 160 / 180 = 0.89 s to undo, not 1.11 s.
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    angles_[static_cast<size_t>(i)] = originalRotation.y + a;
    resetIndex_ = i;
    resetFrom_ = angles_[static_cast<size_t>(i)];
    resetElapsed_ = 0;
    resetTime_ = resetRotateSpeed > 0 ? std::fabs(a) / resetRotateSpeed : 0;
}

void CharacterScrollerBlocks::StartSnap() {
    // Saved before the search replaces currentCharacter; Update and RefreshButtons compare the two
    // to see whether the skin changed.
    lastCurrentCharacter = currentCharacter;
    // The nearest item to the centre (the first on a tie) becomes current.
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(listCharacter.size()); ++i) {
        if (!listCharacter[static_cast<size_t>(i)]) continue;
        const float d = std::fabs(listCharacter[static_cast<size_t>(i)]->transform()->position().x -
                                  centerPoint.x);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) return;
    currentCharacter = listCharacter[static_cast<size_t>(best)];
    const float distance = centerPoint.x - currentCharacter->transform()->position().x;
    snapLeft_ = std::fabs(distance);
    // With no snapTime to divide by, the speed is set so high that a frame of a millisecond or
    // more finishes the snap. Otherwise 2.94 units in 0.3 s give 9.8 units per second.
    snapSpeed_ = snapTime > 0 ? distance / snapTime : distance * 1000.0f;
    snapping_ = true;
    PlayEffect(&SoundManagerBlocks::tick);
}

void CharacterScrollerBlocks::Step(int direction) {
    const int i = CurrentIndex();
    // Steps during a snap are dropped, not queued.
    if (i < 0 || snapping_) return;
    const int next = std::clamp(i + direction, 0, static_cast<int>(listCharacter.size()) - 1);
    if (next == i) return;
    StopTurningWithReset();
    // Move the row so the neighbour is nearest the centre, then snap it in.
    MoveItems(static_cast<float>(-direction) * characterSpace * 0.51f);
    StartSnap();
}

void CharacterScrollerBlocks::Update() {
    const float dt = Time::deltaTime();
    // Keyboard and pointer.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) ScrollLeft();
    if (Input::GetKeyDown(KeyCode::RightArrow)) ScrollRight();
    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        pointerDown_ = true;
        startPos = pointer;
        startTime = Time::time();
        hasMoved = false;
    } else if (pointerDown_ && Input::GetMouseButton(0) && !snapping_) {
        endPos = pointer;
        endTime = Time::time();
        const float a = std::fabs(startPos.x - endPos.x);
        const float elapsed = endTime - startTime;
        // Two readings in the same instant give no speed: wait for the next.
        if (a >= swipeThresholdX && std::fabs(startPos.y - endPos.y) <= swipeThresholdY &&
            elapsed > 0) {
            hasMoved = true;
            StopTurningWithReset();
            // Pointer speed sets the scroll: 50 pointer units in 0.1 s at a factor of 0.25 give
            // 12.5 world units per second, or 0.25 in a 0.02 s frame.
            const float move = (a / elapsed / 10.0f) * scrollSpeedFactor * dt;
            MoveItems(endPos.x > startPos.x ? move : -move);
            // Measuring restarts here, so the next shift needs another swipeThresholdX of travel.
            startPos = endPos;
            startTime = endTime;
        }
    }
    if (pointerDown_ && Input::GetMouseButtonUp(0)) {
        pointerDown_ = false;
        if (hasMoved) StartSnap();
        hasMoved = false;
    }

    if (snapping_) {
        float step = std::fabs(snapSpeed_) * dt;
        // Cutting the last step to the distance left stops a slow frame from carrying the item
        // past the centre.
        if (step >= snapLeft_) step = snapLeft_;
        snapLeft_ -= step;
        MoveItems(snapSpeed_ >= 0 ? step : -step);
        if (snapLeft_ <= 0) {
            snapping_ = false;
            // The drag or step has stopped the spin, so it must resume even when the snap returns
            // to the same item.
            if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) {
                StartTurning();
            }
        }
    }

    // Turning and turning back.
    const int current = CurrentIndex();
    if (isCurrentCharacterRotating && current >= 0) {
        angles_[static_cast<size_t>(current)] += rotateSpeed * dt;
        PlaceItem(current);
    }
    if (resetIndex_ >= 0 && resetIndex_ < static_cast<int>(angles_.size())) {
        resetElapsed_ += dt;
        const float p = resetTime_ > 0 ? std::min(1.0f, resetElapsed_ / resetTime_) : 1.0f;
        angles_[static_cast<size_t>(resetIndex_)] = Lerp(resetFrom_, originalRotation.y, p);
        PlaceItem(resetIndex_);
        if (p >= 1) resetIndex_ = -1;
    }
    RefreshButtons();
}

void CharacterScrollerBlocks::RefreshButtons() {
    const CharacterBlocks* info = currentCharacter.get();
    if (!info) return;
    const bool free = info->isFree;
    // This runs each frame, so objects are touched only when their state differs from the wanted
    // one.
    if (priceImage && priceImage->activeSelf() == free) priceImage->SetActive(!free);
    if (priceText) {
        if (priceText->gameObject()->activeSelf() == free)
            priceText->gameObject()->SetActive(!free);
        const std::string price = std::to_string(info->price);
        if (!free && priceText->text != price) priceText->text = price;
    }
    if (nameText && nameText->text != info->characterName) nameText->text = info->characterName;
    if (const Kestrel::CoinManager* coins = Kestrel::CoinManager::Instance(); coins && coinText) {
        const std::string owned = std::to_string(coins->Coins());
        if (coinText->text != owned) coinText->text = owned;
    }
    if (selectLabel) {
        const CharacterManagerBlocks* skins = CharacterManagerBlocks::Instance();
        const bool inUse = skins && skins->CurrentCharacterIndex() == info->characterSequenceNumber;
        const char* label = inUse ? "IN USE" : "SELECT";
        if (selectLabel->text != label) selectLabel->text = label;
        if (auto* b = selectButton ? selectButton->GetComponent<Button>() : nullptr) {
            if (b->interactable() == inUse) b->SetInteractable(!inUse);
        }
    }
    // The button choice below is repeated only while the current item differs from the one before
    // the latest snap. A swipe that falls back to the same skin leaves the buttons as they were.
    if (currentCharacter == lastCurrentCharacter) return;
    if (info->IsUnlocked()) {
        if (unlockButton) unlockButton->SetActive(false);
        if (lockButton) lockButton->SetActive(false);
        if (selectButton) selectButton->SetActive(true);
    } else {
        if (selectButton) selectButton->SetActive(false);
        const Kestrel::CoinManager* coins = Kestrel::CoinManager::Instance();
        const bool affordable = coins && coins->Coins() >= info->price;
        if (unlockButton) unlockButton->SetActive(affordable);
        if (lockButton) lockButton->SetActive(!affordable);
    }
}

void CharacterScrollerBlocks::SelectCharacter() {
    CharacterManagerBlocks* skins = CharacterManagerBlocks::Instance();
    if (!skins || !currentCharacter || !currentCharacter->IsUnlocked()) return;
    skins->SetCurrentCharacterIndex(currentCharacter->characterSequenceNumber);
    PlayEffect(&SoundManagerBlocks::button);
}

void CharacterScrollerBlocks::UnlockCharacter() {
    CharacterBlocks* info = currentCharacter.get();
    if (!info || !info->Unlock()) return;
    const int i = CurrentIndex();
    if (i >= 0) Tint(i);
    // Set directly, because RefreshButtons skips this choice when the last snap came back to the
    // same skin.
    if (unlockButton) unlockButton->SetActive(false);
    if (lockButton) lockButton->SetActive(false);
    if (selectButton) selectButton->SetActive(true);
    PlayEffect(&SoundManagerBlocks::unlock);
}

}  // namespace colorblocks
