/*
 * Moves the UI selection to a chosen button on enable, can refill an empty selection, and hands
 * the old one back on request.
 */
#include "games/trivia/scene/OrbSelectButton.h"

#include "engine/ui/EventSystem.h"

namespace Orbet {

using engine::EventSystem;

void OrbSelectButton::OnEnable() {
    EventSystem* es = EventSystem::current();
    if (!es) return;
    // Read before the selection changes, since RevertSelection returns to it.
    previousButton = es->currentSelectedGameObject();
    if (selectedButton) es->SetSelectedGameObject(selectedButton.get());
}

void OrbSelectButton::Update() {
    if (!forceSelect) return;
    EventSystem* es = EventSystem::current();
    // Acts only when nothing is selected, so moving to another button is not undone.
    if (es && !es->currentSelectedGameObject() && selectedButton)
        es->SetSelectedGameObject(selectedButton.get());
}

void OrbSelectButton::RevertSelection() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(previousButton.get());
}

}  // namespace Orbet
