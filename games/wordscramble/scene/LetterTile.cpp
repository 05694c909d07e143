/*
 * Applies a tile's state to its look. Both setters store the value first and then update whichever
 * image or text is attached, so a tile without one of these references still keeps its state.
 */
#include "games/wordscramble/scene/LetterTile.h"

namespace Hexloom::WordGame {

void LetterTile::SetSelected(bool selected) {
    Selected = selected;
    if (engine::Image* bg = backgroundImage.get()) {
        bg->sprite = selected ? selectedSprite : normalSprite;
        bg->color = selected ? backgroundSelectedColor : backgroundNormalColor;
    }
    if (engine::Text* t = letterText.get())
        t->color = selected ? letterSelectedColor : letterNormalColor;
}

void LetterTile::SetLetter(char letter) {
    Letter = letter;
    if (engine::Text* t = letterText.get()) {
        // Only a change of letter reshapes the text.
        if (t->text.size() != 1 || t->text[0] != letter) t->text.assign(1, letter);
    }
}

}  // namespace Hexloom::WordGame
