// Keyboard play for board games: a cursor that the arrow keys move over a
// board of rows and columns, the few key questions such games ask (activate,
// a digit, clear), and a panel helper that lets Return press its default
// button. A game keeps one KeyCursor, calls ReadArrows each frame while it
// takes input, and draws its own marker on cell() while shown().
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Focus.h"
#include "base/GridCell.h"

namespace engine {
class InputState;
class Button;
}  // namespace engine

namespace tovani::kit {

using base::GridCell;

// The board step each arrow key makes. The default suits a board drawn with
// row 0 at the top and column 0 at the left; a board laid out another way
// (rows across, columns up) passes its own.
struct ArrowSteps {
    GridCell up{-1, 0};
    GridCell down{1, 0};
    GridCell left{0, -1};
    GridCell right{0, 1};
};

class KeyCursor {
  public:
    KeyCursor() = default;
    KeyCursor(int rows, int cols, ArrowSteps steps = {});

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    GridCell cell() const { return cell_; }
    // True once the keys (or MoveTo with show) put it on screen; a player who
    // only uses the mouse never sees it.
    bool shown() const { return shown_; }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    // Puts the cursor on a cell, clamped onto the board (where the mouse
    // pressed, so the keys carry on from there).
    void MoveTo(GridCell c, bool show = false);
    // One step; the cursor stops at the board's edge. True if it moved.
    bool Step(GridCell d);
    // Every arrow key press of this frame (auto-repeat included), in order.
    // True if any arrow was pressed; the cursor then shows.
    bool ReadArrows(const engine::InputState& input);
    bool ReadArrows();

  private:
    int rows_ = 1;
    int cols_ = 1;
    ArrowSteps steps_;
    GridCell cell_{0, 0};
    bool shown_ = false;
};

// Space or Return went down this frame.
bool ActivatePressed(const engine::InputState& input);
bool ActivatePressed();
// The first digit key 1..9 pressed this frame (number row or keypad), or 0.
int DigitPressed(const engine::InputState& input);
int DigitPressed();
// Backspace or Delete went down this frame.
bool ClearPressed(const engine::InputState& input);
bool ClearPressed();

// The history keys: Ctrl+Z or U undo; Ctrl+Shift+Z, Ctrl+Y or R redo. In a
// game where letters are typed (`lettersFree` false) only the chords count.
enum class HistoryKey { None, Undo, Redo };
HistoryKey HistoryKeyPressed(const engine::InputState& input, bool lettersFree = true);
HistoryKey HistoryKeyPressed(bool lettersFree = true);
// N or F2 went down this frame: the new-game key.
bool NewGamePressed(const engine::InputState& input);
bool NewGamePressed();

// False while an in-app dialog (an alert or the rating prompt) or a panel
// with keyboard focus covers the screen, or in the frame one of them took a
// key: the keys belong to it.
bool KeysFreeForGame();
// False while an in-app dialog covers the screen or took a key this frame:
// what a focus scope leaves alone (the history chords, N, F2, Backspace on a
// question) may still reach a panel or the game under it.
bool NoDialogOver();
// True in the frame a dialog or a focus scope took a key: a screen that reads
// Return itself beside a scope leaves that press alone.
bool KeyTakenThisFrame();

// On a panel: the panel's focus scope, whose default is `button` (RESUME,
// PLAY AGAIN, OK ...). While the panel shows and no dialog covers it, Return
// presses `button`, or the button the arrows moved the focus to. A panel
// shown in the frame of the press waits for the next press, so one Return
// never opens and answers a panel at once.
class DefaultButton : public engine::FocusScope {
  public:
    engine::Ref<engine::Button> button;

    void OnEnable() override;
};

// Adds a DefaultButton to `panel` for `button`; returns it (null if either is missing).
DefaultButton* SetDefaultButton(engine::GameObject* panel, engine::Button* button);

// Lets the keyboard reach a screen's buttons: a focus scope on `root` whose
// focus starts on the first of `first` that can be pressed.
// Adds buttons a screen shows beside its board (NEW SHUFFLE, a switch) to
// the ones Tab reaches in the top bar of `canvas`.
void AddBarKeys(engine::GameObject* canvas, std::vector<engine::Ref<engine::Selectable>> buttons);

engine::FocusScope* AddFocusScope(engine::GameObject* root,
                                  std::vector<engine::Ref<engine::Selectable>> first = {},
                                  bool modal = true);

}  // namespace tovani::kit
