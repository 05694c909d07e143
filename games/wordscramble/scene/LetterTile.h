// One letter tile: pooled, shown on the letter board in a cell, and flown into
// the word grid when its word is found.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Hexloom::WordGame {

class LetterTile : public engine::Component {
  public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> letterText;
    engine::Color backgroundNormalColor = engine::Color::white();
    engine::Color backgroundSelectedColor = engine::Color::white();
    engine::Color letterNormalColor = engine::Color::black();
    engine::Color letterSelectedColor = engine::Color::black();
    engine::SpritePtr normalSprite;
    engine::SpritePtr selectedSprite;

    int TileIndex = -1;
    bool Selected = false;
    bool Found = false;
    char Letter = '\0';

    void SetSelected(bool selected);
    // Shows a letter (kept in Letter).
    void SetLetter(char letter);
};

}  // namespace Hexloom::WordGame
