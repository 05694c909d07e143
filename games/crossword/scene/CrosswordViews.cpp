/*
 * Draws the crossword's small views and turns button presses into callbacks. Setters remember the
 * last state and return early when nothing changes, so the controller can repeat calls cheaply.
 * Each Start hooks its button to a listener that reads the component's fields at press time, so
 * indices and callbacks may be set later, and a press with no callback set does nothing. Keys take
 * one step more, going through their Keyboard's KeyPressed.
 */
#include "games/crossword/scene/CrosswordViews.h"

#include <string>

#include "engine/core/Log.h"

namespace crossword {

namespace {

// One-letter texts made once, so showing a letter never allocates.
const std::string& LetterText(char16_t lower) {
    // Slot 0 stays empty and stands for no letter; 'a' to 'z' use slots 1 to 26, so 'c' gives
    // index 3, "C". Anything outside that range also shows as empty.
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> v(27);
        for (int i = 0; i < 26; ++i) v[static_cast<size_t>(i + 1)] = std::string(1, char('A' + i));
        return v;
    }();
    if (lower >= u'a' && lower <= u'z') return letters[static_cast<size_t>(lower - u'a' + 1)];
    return letters[0];
}

// Wires a button once its object is live: pooled copies carry no listener of
// the template's, and each gets its own.
template <class F>
void Wire(engine::Button* b, F&& fn) {
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::forward<F>(fn));
}

}  // namespace

void GridCell::SetSelected(bool on) {
    if (IsSelected == on) return;
    IsSelected = on;
    Redraw();
}
void GridCell::SetHighlighted(bool on) {
    if (IsHighlighted == on) return;
    IsHighlighted = on;
    Redraw();
}
void GridCell::SetIncorrect(bool on) {
    if (IsIncorrect == on) return;
    IsIncorrect = on;
    Redraw();
}

// Recolours every part from the three flags together, so the order in which they were set doesn't
// matter. For the letter, incorrect wins over highlighted; the number ignores the incorrect flag.
void GridCell::Redraw() {
    if (engine::GameObject* m = selectionMarker.get())
        if (auto* image = m->GetComponent<engine::Image>())
            image->color = IsSelected ? selectionColor : Color::clear();
    if (engine::Image* bkg = bkgImage.get())
        bkg->color = IsHighlighted ? bkgHighlightedColor : bkgNormalColor;
    const Color numberColor = IsHighlighted ? textHighlightedColor : textNormalColor;
    if (engine::Text* t = numberText.get()) t->color = numberColor;
    if (engine::Text* t = characterText.get())
        t->color = IsIncorrect ? textIncorrectColor : numberColor;
}

void GridCell::ShowCharacter(char16_t lowerCase) {
    // The initial 0xFFFF matches no letter, so the first call writes the text even when it is 0.
    if (shown_ == lowerCase) return;
    shown_ = lowerCase;
    if (engine::Text* t = characterText.get()) t->text = LetterText(lowerCase);
}

void GridCell::Start() {
    Ref<GridCell> self(this);
    Wire(button.get(), [self] {
        if (GridCell* c = self.get(); c && c->OnCellClicked) c->OnCellClicked(c->CellPos);
    });
    // The setters skip a value already held, so a fresh cell gets its first colours here.
    Redraw();
}

void ClueListItemUI::SetHighlighted(bool on) {
    // Starting at -1 equals neither 0 nor 1, so the first call applies colours even for false.
    if (highlighted_ == static_cast<int>(on)) return;
    highlighted_ = on;
    if (engine::Image* b = bkgImage.get()) b->color = on ? selectedBkgColor : normalBkgColor;
    const Color text = on ? selectedTextColor : normalTextColor;
    if (engine::Text* t = numberText.get()) t->color = text;
    if (engine::Text* t = clueText.get()) t->color = text;
}

void ClueListItemUI::Start() {
    Ref<ClueListItemUI> self(this);
    Wire(button.get(), [self] {
        if (ClueListItemUI* c = self.get(); c && c->OnClueSelected)
            c->OnClueSelected(c->ClueNumber, c->IsAcrossClue);
    });
}

void Keyboard::KeyPressed(KeyId id, char character) {
    // Indexed by the KeyId value, so the order must match the enum.
    static const char* const kNames[] = {"Character", "Backspace", "CloseKeyboard"};
    // A zero character is logged as a space but passed on as 0.
    engine::Log::Info(std::string("[Keyboard] Key pressed: ") + kNames[static_cast<int>(id)] +
                      ", " + std::string(1, character ? character : ' '));
    if (OnKeyPressed) OnKeyPressed(id, character);
}

void KeyboardButton::Start() {
    Ref<KeyboardButton> self(this);
    Wire(GetComponent<engine::Button>(), [self] {
        KeyboardButton* k = self.get();
        if (!k) return;
        if (Keyboard* board = k->keyboard.get()) board->KeyPressed(k->keyId, k->character);
    });
}

void SectionUI::Start() {
    Ref<SectionUI> self(this);
    Wire(leftArrow.get(), [self] {
        if (SectionUI* s = self.get(); s && s->OnArrowClicked)
            s->OnArrowClicked(s->SectionIndex, "left");
    });
    // Both arrows share one callback; the string gives the direction.
    Wire(rightArrow.get(), [self] {
        if (SectionUI* s = self.get(); s && s->OnArrowClicked)
            s->OnArrowClicked(s->SectionIndex, "right");
    });
}

void CrosswordButtonUI::Start() {
    Ref<CrosswordButtonUI> self(this);
    Wire(button.get(), [self] {
        if (CrosswordButtonUI* b = self.get(); b && b->OnCrosswordButtonClicked)
            b->OnCrosswordButtonClicked(b->sectionIndex, b->levelIndex);
    });
}

}  // namespace crossword
