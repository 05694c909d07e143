// The character carousel of falling 2048. Character2048 sits on each
// carousel item (its name, the best score that unlocks it, whether it is
// free); CharacterManager2048 holds the list and the current choice, read
// from "KESTREL_CURRENT_CHARACTER" clamped to the list; CharacterScroller2048
// places the items in a row (or on a circle), follows swipes, arrow buttons
// and the Left / Right keys, and runs SelectCharacter and UnlockCharacter.
// The chosen character greets the player on the start screen; it does not
// change the game.
//
// A locked character unlocks once the best score has reached its price:
// UnlockCharacter then stores its key (its name in upper case) = 1. For an
// unlocked character UnlockCharacter swaps the unlock button for the select
// button and plays the unlock sound.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "games/2048falling/rules/Carousel2048.h"

namespace _2048FALLING {

// A character as designed: name, the best score that unlocks it, free flag
// and its pixel picture (rows top to bottom, one letter per pixel).
struct CharacterDesign {
    std::string name;
    int price = 0;
    bool isFree = false;
    std::vector<std::string> pixels;
};

// The shipped characters, all drawn here as pixel pictures.
const std::vector<CharacterDesign>& FallingCharacters();
// The picture of a design (cached per name); a malformed row is padded.
engine::SpritePtr CharacterSprite(const CharacterDesign& design);

class Character2048 : public engine::Component {
  public:
    std::string characterName;
    int price = 0;
    bool isFree = false;
    bool IsUnlocked() const;
};

class CharacterManager2048 : public engine::Component {
  public:
    std::vector<engine::Ref<Character2048>> characters;
    int currentCharacterIndex = 0;  // the stored choice
    engine::Event<int> CharacterChanged;

    // Reads the stored choice, once the list is in place (the scene builder
    // calls it).
    void Load();
    Character2048* Current() const;
};

class CharacterScroller2048 : public engine::Component {
  public:
    CarouselSettings settings;
    // Canvas units per carousel unit: a row step of 3 is 390 units.
    float unitsToCanvas = 130;
    float followRate = 12;  // per second, towards the places
    engine::Ref<CharacterManager2048> manager;
    std::vector<engine::Ref<engine::GameObject>> items;  // one per character
    engine::Ref<engine::GameObject> selectButton;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::Text> selectLabel;  // "SELECT" / "SELECTED"
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> swipeArea;

    int current() const { return current_; }
    void Show(int index);  // centres this one (clamped)
    void Next() { Show(current_ + 1); }
    void Previous() { Show(current_ - 1); }

    // Handlers.
    void SelectCharacter();
    void UnlockCharacter();

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Refresh();
    void Place(bool snap);
    int current_ = 0;
    bool dragging_ = false;
    float dragStartX_ = 0;
    float dragStartTime_ = 0;
};

}  // namespace _2048FALLING
