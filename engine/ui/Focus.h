// Keyboard focus: a screen or panel opts in with a FocusScope, and the
// event system then moves the focus between the scope's buttons with the
// arrow keys (and Tab / Shift+Tab), presses the focused one with Return or
// Space, and draws a ring round it once the player uses the keys. The keys
// reach the open scope drawn on top: the highest canvas, then a modal panel
// over a screen's own buttons, then the one opened last. Opening a scope puts the
// focus on its first control, and closing it gives the focus back to where
// it was. Escape is not touched: it stays the back key.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Selectable;

class FocusScope : public Component {
  public:
    // Where the focus goes when the scope opens or lost its focus: the first
    // of these that can be pressed, else the scope's first control in tree order.
    std::vector<Ref<Selectable>> first;
    // When not empty, the only controls the keys reach (a game's top bar
    // buttons, among the board's own).
    std::vector<Ref<Selectable>> only;
    // Return presses first[0] while the ring is not shown (a panel's default
    // button: OK, RESUME, PLAY AGAIN), so a player who never used the arrows
    // still answers a panel with one key.
    bool returnPressesFirst = false;
    // False leaves Left and Right to the screen (help pages turned with the
    // arrows); Up, Down and Tab still move the focus.
    bool leftRightMoveFocus = true;
    // False leaves Up and Down to the screen too (a board beside the buttons
    // that reads the arrows itself): only Tab then moves the focus.
    bool upDownMoveFocus = true;
    // False leaves Tab to the screen (a form that moves between its fields).
    bool tabMovesFocus = true;
    // A panel over the game: while it is open the keys are its alone. A
    // screen's own row of buttons beside a board is not modal.
    bool modal = true;

    void OnEnable() override;
    void OnDisable() override;

    // The first control of `first` that can be pressed now, or null.
    Selectable* FirstAvailable() const;
    // Every control under the scope that can be pressed now, in tree order
    // (controls under another open scope nested inside are left out).
    void Collect(std::vector<Selectable*>& out) const;
    uint64_t openedFrame() const { return openedFrame_; }
    uint64_t order() const { return order_; }
    // The sorting order of the canvas the scope is drawn on.
    int Layer() const;
    // False while the scope's object lies off the canvas (a screen that
    // waits beside it): it gets no keys then.
    bool OnShow() const;

  private:
    friend class EventSystem;
    uint64_t openedFrame_ = 0;
    uint64_t order_ = 0;
    Ref<GameObject> returnTo_;
};

// Adds a scope to `panel` whose default is `button`: Return presses it.
FocusScope* AddDefaultScope(GameObject* panel, Selectable* button);

namespace focus {
// The ring's two bands: a light one inside a dark one, so that at least one
// of them reads at 4.5:1 against any colour behind it.
inline constexpr Color kRingLight{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kRingDark{0.f, 0.f, 0.f, 1.f};
inline constexpr float kRingGap = 4;  // ring outside the control's rectangle, canvas units
inline constexpr float kRingDarkWidth = 14;
inline constexpr float kRingLightWidth = 6;
inline constexpr int kRingSortingOrder = 2000;  // above the dialogs

// WCAG contrast ratio of two opaque colours (1 to 21).
float ContrastRatio(Color a, Color b);
}  // namespace focus

}  // namespace engine
