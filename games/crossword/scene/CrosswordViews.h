// The small view components of the crossword scene: a grid cell, a clue row,
// the on-screen keyboard and its keys, a section panel and a level button.
// They draw what the controller tells them and report presses through
// callbacks; none of them holds game state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/crossword/rules/Crossword.h"

namespace crossword {

using engine::Color;
using engine::Ref;

class GridCell : public engine::Component {
  public:
    Ref<engine::Image> bkgImage;
    Ref<engine::Text> numberText;
    Ref<engine::Text> characterText;
    Ref<engine::GameObject> blockMarker;
    Ref<engine::GameObject> selectionMarker;  // shown by its image's colour, so
                                              // selecting never activates objects
    Color selectionColor = Color::white();
    Ref<engine::Button> button;
    Color bkgNormalColor = Color::white();
    Color bkgHighlightedColor = Color::white();
    Color textNormalColor = Color::white();
    Color textHighlightedColor = Color::white();
    Color textIncorrectColor = Color::white();

    Pos CellPos;
    std::function<void(Pos)> OnCellClicked;
    bool IsHighlighted = false;
    bool IsSelected = false;
    bool IsIncorrect = false;

    void SetSelected(bool on);
    void SetHighlighted(bool on);
    void SetIncorrect(bool on);
    // Shows a letter (upper case; 0 = none) without touching the text when
    // it already shows it.
    void ShowCharacter(char16_t lowerCase);

    void Start() override;

  private:
    void Redraw();
    char16_t shown_ = 0xFFFF;
};

class ClueListItemUI : public engine::Component {
  public:
    Ref<engine::Text> numberText;
    Ref<engine::Text> clueText;
    Ref<engine::Image> bkgImage;
    Ref<engine::Button> button;
    Color normalBkgColor = Color::white();
    Color selectedBkgColor = Color::white();
    Color normalTextColor = Color::black();
    Color selectedTextColor = Color::black();

    int ClueNumber = 0;
    bool IsAcrossClue = true;
    std::function<void(int, bool)> OnClueSelected;

    void SetHighlighted(bool on);
    void Start() override;

  private:
    int highlighted_ = -1;
};

class KeyboardButton;

class Keyboard : public engine::Component {
  public:
    enum class KeyId { Character = 0, Backspace = 1, CloseKeyboard = 2 };
    std::vector<Ref<KeyboardButton>> keyboardButtons;
    std::function<void(KeyId, char)> OnKeyPressed;

    void KeyPressed(KeyId id, char character);
};

class KeyboardButton : public engine::Component {
  public:
    Keyboard::KeyId keyId = Keyboard::KeyId::Character;
    char character = 0;
    Ref<Keyboard> keyboard;
    void Start() override;
};

class SectionUI : public engine::Component {
  public:
    Ref<engine::Text> headerText;
    Ref<engine::Text> completedText;
    Ref<engine::GameObject> buttonContainerMarker;
    Ref<engine::Button> leftArrow;
    Ref<engine::Button> rightArrow;
    int SectionIndex = 0;
    int IndexOffset = 0;
    Ref<engine::GameObject> CurrentButtonContainer;
    std::function<void(int, const std::string&)> OnArrowClicked;

    void Start() override;
};

class CrosswordButtonUI : public engine::Component {
  public:
    Ref<engine::Image> thumbnail;
    Ref<engine::Button> button;
    Ref<engine::Text> levelNumberText;
    Ref<engine::GameObject> lockedIndicator;
    Ref<engine::Text> completeTimeText;
    Ref<engine::GameObject> completeTimeContainer;
    int sectionIndex = 0;
    int levelIndex = 0;
    std::function<void(int sectionIndex, int levelIndex)> OnCrosswordButtonClicked;

    void Start() override;
};

}  // namespace crossword
