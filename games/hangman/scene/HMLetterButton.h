// HMLetterButton: one key of the on-screen keyboard. Its label is its letter; it registers
// the letter with the controller when the scene starts, and a press tries the letter once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace hangman {

class HMLetterButton : public engine::Component {
  public:
    engine::Ref<engine::Text> UIText;
    engine::Color wrongLetterColor = engine::Color(0.9f, 0.25f, 0.25f, 1);

    // The key's handler: ignored once the word is over; otherwise the letter is checked and
    // the key is made unpressable (in the wrong-letter colour when the word lacks it).
    void Click();
    // The key's letter, upper-cased ('\0' without a label).
    char Letter() const;

    void Start() override;
};

}  // namespace hangman
