/*
 * Restarts the entrance on every enabling, and does nothing without an Animator.
 */
#include "kit/PauseDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace tovani {

void PauseDialog::OnEnable() {
    if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetTrigger("Pause");
}

}  // namespace tovani
