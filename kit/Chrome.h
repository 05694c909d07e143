// What every game screen has around its board, built the same way for all
// games: the top bar (pause, title, the sound pair, help), the dimmed panels
// (pause, result, pop-ups: icon, title, a note, rows of values, buttons),
// placed labels, the two button styles and a row of level choices.
//
// Objects are named after the caller's fields and handlers (the names in the
// designs below), so a scene keeps the names its components and tests use.
// Positions are canvas units (1080 x 1920), offsets from the anchor, y up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "kit/Theme.h"
#include "kit/Widgets.h"

namespace tovani {
class SoundManagerMS;
class SoundButtonMS;
class FirstLaunchTutorial;
}  // namespace tovani

namespace tovani::kit {

using engine::Button;
using engine::Text;
using engine::TextAnchor;

inline constexpr Vector2 kTop{0.5f, 1};
inline constexpr Vector2 kBottom{0.5f, 0};
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTopLeft{0, 1};
inline constexpr Vector2 kTopRight{1, 1};

// Sizes shared by every game's chrome.
inline constexpr float kRoundButton = 118;  // pause, sound, help
inline constexpr float kBarEdge = 40;       // from the screen's side to a round button
inline constexpr float kBarRowY = -100;     // centre line of the first bar row, from the top
inline constexpr Vector2 kPanelButton{620, 132};
inline constexpr float kPanelButtonGap = 155;

ButtonStyle Primary(const Theme& theme);
ButtonStyle Secondary(const Theme& theme);

// A label placed by its anchor (also its pivot); no wrapping unless asked.
Text* PlaceLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                 Color color, Vector2 anchor, Vector2 pos, Vector2 box, bool bold = false,
                 TextAnchor align = TextAnchor::MiddleCenter);

// The position, under an anchor at the top of a parent, of an object `height`
// tall whose centre lies `centreFromTop` below the parent's top edge.
constexpr Vector2 Below(float centreFromTop, float height, float x = 0) {
    return {x, -centreFromTop + height / 2};
}

// ---------------------------------------------------------------- top bar

struct TopBarDesign {
    std::string title;
    // The pause button, named `pauseName`; none when `onPause` is empty.
    // Losing the window's focus calls `onPause` too (PauseOnFocusLoss).
    std::function<void()> onPause;
    std::string pauseName = "Pause";
    // The one-channel sound pair of the MS sound manager; none when null.
    // `soundOnName` / `soundOffName` rename the button shown while sound is on
    // / off after the caller's fields (empty: the manager's own names).
    SoundManagerMS* sound = nullptr;
    std::string soundOnName;
    std::string soundOffName;
    // Games with a sound manager of their own place their buttons here
    // instead: called with the slot's anchor, position and diameter.
    std::function<void(GameObject* canvas, Vector2 anchor, Vector2 pos, float size)> placeSound;
    // The "?" button that opens the first-launch help again; none when null.
    FirstLaunchTutorial* tutorial = nullptr;
    // Height of the bar below the screen's top edge; the centre line of the
    // first row (from the top) and its round buttons' size; the title's size.
    float height = 220;
    float rowCentre = -kBarRowY;
    float buttonSize = kRoundButton;
    int titleSize = 52;
};

struct TopBar {
    GameObject* bar = nullptr;
    Text* title = nullptr;
    Button* pause = nullptr;
    SoundButtonMS* soundPair = nullptr;
    Button* help = nullptr;
    // Where a second row of the bar may start (its top, from the screen's top).
    float belowFirstRow = 0;
};

// The bar takes presses, so nothing beneath it (a board) reacts to them.
TopBar BuildTopBar(GameObject* canvas, const Theme& theme, const TopBarDesign& design);

// ---------------------------------------------------------------- panels

struct PanelButton {
    std::string name;  // the handler's name
    std::string label;
    std::function<void()> onClick;
    bool primary = false;
};

// A caption over a value, side by side with the other rows.
struct PanelRow {
    std::string caption;
    std::string valueName;  // the field that shows the value
    std::string value;
    bool accent = false;  // best scores and times stand out
};

struct PanelDesign {
    std::string name;  // the panel's field
    std::string icon;  // from the icon set; empty for none
    // A picture of the game's own instead of an icon, named `icon` + "Icon".
    engine::SpritePtr iconSprite;
    float iconSize = 130;
    std::string title;
    Color titleColor = Color::clear();  // clear: the theme's text colour
    std::string note;                   // a line under the title; empty for none
    std::vector<PanelRow> rows;
    std::vector<PanelButton> buttons;
    float width = 820;
};

struct ResultPanel {
    GameObject* panel = nullptr;  // the dimmer, hidden at first
    GameObject* card = nullptr;
    Text* title = nullptr;
    Text* note = nullptr;
    std::vector<Text*> values;     // one per row
    std::vector<Button*> buttons;  // one per button
};

// A full-screen dimmer named `name` with a card "Card" of `size` in the
// middle, for panels laid out by hand. Shown.
struct DimmedCard {
    GameObject* panel = nullptr;
    GameObject* card = nullptr;
};
DimmedCard BuildDimmedCard(const std::string& name, GameObject* canvas, const Theme& theme,
                           Vector2 size);

// A full-screen dimmer with a card in the middle; the card is as tall as its
// contents. The panel starts hidden.
ResultPanel BuildResultPanel(GameObject* canvas, const Theme& theme, const PanelDesign& design);

// ---------------------------------------------------------------- level choice

struct LevelOption {
    std::string name;  // the handler's name
    std::string label;
    std::function<void()> onClick;
};

// A row of buttons of which one is the current choice (shown in the accent
// colour). Select() moves the mark; a press calls the option's handler and
// then marks it.
class LevelChoiceRow : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> faces;
    std::vector<engine::Ref<Text>> labels;
    Theme theme;
    int selected = -1;

    void Select(int index);
};

LevelChoiceRow* BuildLevelChoice(GameObject* parent, const Theme& theme, Vector2 anchor,
                                 Vector2 pos, float width, const std::vector<LevelOption>& options,
                                 int selected = 0, float height = 120);

}  // namespace tovani::kit
