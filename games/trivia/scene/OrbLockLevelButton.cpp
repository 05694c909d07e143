/*
 * Checks the stored best score against valueToUnlock once, as the component wakes; a locked button
 * stops taking presses and shows lockedMessage.
 */
#include "games/trivia/scene/OrbLockLevelButton.h"

#include "base/BestScore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/trivia/rules/MathQuestions.h"
#include "kit/PrefsStore.h"

namespace Orbet {

using namespace engine;

bool OrbLockLevelButton::CheckLockState() const {
    return IsLevelLocked(tovani::base::BestScore(tovani::kit::StatsStore(), recordKey).Read(),
                         valueToUnlock);
}

void OrbLockLevelButton::Awake() {
    if (CheckLockState()) LockLevel();
}

void OrbLockLevelButton::LockLevel() {
    if (auto* button = GetComponent<Button>()) button->SetInteractable(false);
    // With no message the button keeps its own words, though it is already switched off.
    if (lockedMessage.empty()) return;
    if (GameObject* t = gameObject()->FindChild("Text"))
        if (auto* text = t->GetComponent<Text>()) text->text = lockedMessage;
}

}  // namespace Orbet
