/*
 * Ties one on-screen key to the controller: Start hands over the letter on its label, and Click
 * submits it and then uses up the key. Both find the controller through its static instance and do
 * nothing without one.
 */
#include "games/hangman/scene/HMLetterButton.h"

#include <cctype>

#include "engine/ui/Controls.h"
#include "games/hangman/scene/HMGameController.h"

namespace hangman {

char HMLetterButton::Letter() const {
    if (!UIText || UIText->text.empty()) return '\0';
    return static_cast<char>(std::toupper(static_cast<unsigned char>(UIText->text[0])));
}

void HMLetterButton::Start() {
    if (HMGameController* game = HMGameController::instance) game->RegisterKey(this);
}

void HMLetterButton::Click() {
    HMGameController* game = HMGameController::instance;
    auto* button = GetComponent<engine::Button>();
    if (!game || !game->AcceptsLetters() || !button || !button->interactable()) return;
    const char letter = Letter();
    if (letter == '\0') return;
    // The colour is changed before the key is disabled; on a match disabledColor is left as the
    // scene builder set it, to the right-letter green.
    if (!game->CheckLetter(letter)) button->disabledColor = wrongLetterColor;
    button->SetInteractable(false);
}

}  // namespace hangman
