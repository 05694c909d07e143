/*
 * Builds the UI pieces the games share: button styles, one-line labels, the top bar, dimmed result
 * panels and the level-choice row. Callers pass a theme and a design struct, and get back handles
 * to the built objects so that they can update them later. Positions count down from an object's
 * top edge, so the builders add up heights as they go, and a panel's card gets its final height
 * only after its contents are placed. Result panels are returned hidden, and a level row keeps its
 * own selection and repaints itself when clicked.
 */
#include "kit/Chrome.h"

#include <algorithm>
#include <cctype>

#include "kit/KeyCursor.h"
#include "kit/PauseOnFocusLoss.h"
#include "kit/SoundButtonMS.h"
#include "kit/TutorialPanel.h"

namespace tovani::kit {

using namespace engine;

ButtonStyle Primary(const Theme& theme) {
    return {theme.accent, theme.accentText, 50, theme.buttonRadius};
}
// Also the starting look of BuildLevelChoice's buttons, which Select then repaints.
ButtonStyle Secondary(const Theme& theme) {
    return {theme.cardHigh, theme.text, 50, theme.buttonRadius};
}

Text* PlaceLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                 Color color, Vector2 anchor, Vector2 pos, Vector2 box, bool bold,
                 TextAnchor align) {
    // Wrapping is off, so the text stays on one line and the caller must give a box wide enough
    // for it.
    Text* t = Label(name, parent, text, size, color, align);
    t->transform()->Anchor(anchor, pos, box);
    t->bold = bold;
    t->wrap = false;
    return t;
}

// ---------------------------------------------------------------- top bar

TopBar BuildTopBar(GameObject* canvas, const Theme& theme, const TopBarDesign& design) {
    constexpr float kRadius = 56;
    TopBar out;
    // The bar's rounded top corners sit above the screen, so only its lower
    // corners show.
    auto* bar = Panel("TopBar", canvas, kTop, {0, kRadius}, {kCanvasWidth, design.height + kRadius},
                      theme.bar, kRadius);
    bar->raycastTarget = true;
    out.bar = bar->gameObject();

    const float d = design.buttonSize;
    // Converts the row's centre line to the buttons' top edge: with rowCentre 120 and buttonSize
    // 100, y is -70, so a button spans 70 to 170 below the screen's top. The title does the same
    // with 50, half its box height of 100.
    const float y = -design.rowCentre + d / 2;
    // Without onPause there is no pause button, out.pause stays empty and losing focus pauses
    // nothing.
    if (design.onPause) {
        out.pause = IconButton(design.pauseName, canvas, kTopLeft, {kBarEdge, y}, d, "pause",
                               theme.card, theme.text, design.onPause);
        // Losing the window's focus pauses the game as this button does.
        PauseOnFocusLoss::Add(out.pause->gameObject(), design.onPause);
    }
    out.title = PlaceLabel("Title", canvas, design.title, design.titleSize, theme.text, kTop,
                           {0, -design.rowCentre + 50}, {560, 100}, true);

    // From the right: help, then sound.
    float right = -kBarEdge;
    if (design.tutorial) {
        out.help = BuildTutorialOpenButton(design.tutorial, canvas, kTopRight, {right, y}, d,
                                           theme.card, theme.text);
        // Sound sits 28 units left of help; without a tutorial it takes the outermost place
        // instead.
        right -= d + 28;
    }
    // design.sound wins over placeSound, which is called only when no sound object is given. Empty
    // names leave the pair's own object names in place.
    if (design.sound) {
        out.soundPair = PlaceSoundButtonsMS(canvas, design.sound, kTopRight, {right, y}, d,
                                            theme.card, theme.text);
        // "MSSoundOffButtonGame" is the one shown while sound is on.
        if (!design.soundOnName.empty())
            out.soundPair->MSSoundOffButtonGame->name = design.soundOnName;
        if (!design.soundOffName.empty())
            out.soundPair->MSSoundOnButtonGame->name = design.soundOffName;
    } else if (design.placeSound) {
        design.placeSound(canvas, kTopRight, {right, y}, d);
    }
    // A positive distance down from the screen's top, as PlaceBarStat expects: rowCentre 120 and
    // buttonSize 100 give 200.
    out.belowFirstRow = design.rowCentre + d / 2 + 30;

    // Tab reaches the bar's buttons (pause first); the arrows stay the board's.
    std::vector<engine::Ref<engine::Selectable>> barButtons;
    if (out.pause) barButtons.push_back(out.pause);
    // Scans the canvas because placeSound returns no handle to what it made. A direct child counts
    // when its lower edge is no lower than the bar's, with one unit of tolerance. Pause is skipped
    // as it is already in the list. Buttons added to the canvas after this call are not included.
    for (auto& child : canvas->children())
        if (auto* b = child->GetComponent<Button>(); b && b != out.pause) {
            const engine::Rect r = child->transform()->WorldRect();
            if (r.yMin() >= kCanvasHeight - design.height - 1) barButtons.push_back(b);
        }
    if (!barButtons.empty()) {
        // The first button must be read here, before the list is moved into the scope on the next
        // line.
        auto* scope = AddFocusScope(canvas, {barButtons.front()}, false);
        scope->only = std::move(barButtons);
        scope->leftRightMoveFocus = false;
        scope->upDownMoveFocus = false;
    }
    return out;
}

// ---------------------------------------------------------------- panels

DimmedCard BuildDimmedCard(const std::string& name, GameObject* canvas, const Theme& theme,
                           Vector2 size) {
    DimmedCard out;
    // The card is a child of the dimmer, so switching the panel on or off takes both along.
    out.panel = Dimmer(name, canvas, theme.dimmer)->gameObject();
    out.card = Panel("Card", out.panel, kCentre, {0, 0}, size, theme.panel, 60)->gameObject();
    return out;
}

ResultPanel BuildResultPanel(GameObject* canvas, const Theme& theme, const PanelDesign& design) {
    constexpr float kPad = 70;
    constexpr float kTitle = 110;
    constexpr float kNote = 60;
    constexpr float kCaption = 56;
    constexpr float kValue = 110;
    const float inner = design.width - 80;

    ResultPanel out;
    // The height of 100 is a placeholder until y is known. The contents hang from the card's top,
    // so the later resize keeps their distance from it.
    const DimmedCard dimmed = BuildDimmedCard(design.name, canvas, theme, {design.width, 100});
    out.panel = dimmed.panel;
    out.card = dimmed.card;

    float y = kPad;  // the next free line, from the card's top
    if (!design.icon.empty() || design.iconSprite) {
        // "pause" -> "PauseIcon"
        std::string name = design.icon + "Icon";
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const float size = design.iconSize;
        // A sprite takes precedence over the named icon and is not tinted with the accent.
        if (design.iconSprite) {
            auto* img = Rect(name, out.card, kTop, Below(y + size / 2, size), {size, size})
                            ->AddComponent<Image>();
            img->sprite = design.iconSprite;
            img->raycastTarget = false;
        } else {
            Icon(name, out.card, kTop, Below(y + size / 2, size), size, design.icon, theme.accent);
        }
        y += size + 20;
    }
    // An alpha of zero means that the design sets no title colour.
    const Color titleColor = design.titleColor.a > 0 ? design.titleColor : theme.text;
    out.title = PlaceLabel("Title", out.card, design.title, 84, titleColor, kTop,
                           Below(y + kTitle / 2, kTitle), {inner, kTitle}, true);
    y += kTitle;
    if (!design.note.empty()) {
        out.note = Label("Note", out.card, design.note, 42, theme.textMuted);
        out.note->transform()->Anchor(kTop, Below(y + 10 + kNote / 2, kNote), {inner, kNote});
        y += kNote + 10;
    }
    if (!design.rows.empty()) {
        y += 30;
        // Splits the inner width evenly: a 880 wide panel has 800 inside, so two rows get 400
        // each, centred at -200 and 200.
        const float column = inner / static_cast<float>(design.rows.size());
        for (size_t i = 0; i < design.rows.size(); ++i) {
            const PanelRow& row = design.rows[i];
            const float x = -inner / 2 + column * (static_cast<float>(i) + 0.5f);
            PlaceLabel(row.valueName + "Caption", out.card, row.caption, 40, theme.textMuted, kTop,
                       Below(y + kCaption / 2, kCaption, x), {column, kCaption});
            out.values.push_back(PlaceLabel(
                row.valueName, out.card, row.value, 76, row.accent ? theme.accent : theme.text,
                kTop, Below(y + kCaption + kValue / 2, kValue, x), {column, kValue}, true));
        }
        y += kCaption + kValue;
    }
    y += 50;
    Button* primary = nullptr;
    for (const PanelButton& b : design.buttons) {
        out.buttons.push_back(TextButton(
            b.name, out.card, kTop, Below(y + kPanelButton.y / 2, kPanelButton.y), kPanelButton,
            b.label, b.primary ? Primary(theme) : Secondary(theme), b.onClick));
        // The first primary button becomes the default; later ones only share its look.
        if (b.primary && !primary) primary = out.buttons.back();
        y += kPanelButtonGap;
    }
    // The panel takes the keys; Return presses its primary (or first) button.
    if (!out.buttons.empty()) SetDefaultButton(out.panel, primary ? primary : out.buttons.front());
    // The loop leaves y a full step past the last button's top; this pulls it back to that
    // button's lower edge. With only a title and no buttons, the card's height is 70 + 110 + 50 +
    // 70 = 300.
    if (!design.buttons.empty()) y -= kPanelButtonGap - kPanelButton.y;
    y += kPad;
    out.card->transform()->sizeDelta = {design.width, y};
    out.panel->SetActive(false);
    return out;
}

// ---------------------------------------------------------------- level choice

void LevelChoiceRow::Select(int index) {
    // The index is not range-checked: one that matches no option, such as -1, leaves all the
    // buttons unselected. No onClick runs from here.
    selected = index;
    for (size_t i = 0; i < faces.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        if (Image* f = faces[i].get()) f->color = on ? theme.accent : theme.card;
        if (i < labels.size())
            if (Text* t = labels[i].get()) t->color = on ? theme.accentText : theme.text;
    }
}

LevelChoiceRow* BuildLevelChoice(GameObject* parent, const Theme& theme, Vector2 anchor,
                                 Vector2 pos, float width, const std::vector<LevelOption>& options,
                                 int selected, float height) {
    GameObject* rowObj = Rect("LevelChoice", parent, anchor, pos, {width, height});
    auto* row = rowObj->AddComponent<LevelChoiceRow>();
    // Must be set before Select, which takes its colours from it.
    row->theme = theme;
    const float gap = 20;
    // Counting at least one option avoids dividing by zero when the list is empty.
    const float n = static_cast<float>(std::max<size_t>(options.size(), 1));
    // Three options in a width of 1000 get (1000 - 40) / 3 = 320 each, with left edges at 0, 340
    // and 680.
    const float w = (width - gap * (n - 1)) / n;
    for (size_t i = 0; i < options.size(); ++i) {
        const LevelOption& o = options[i];
        engine::Ref<LevelChoiceRow> ref = row;
        const int index = static_cast<int>(i);
        auto onClick = o.onClick;
        Button* b = TextButton(o.name, rowObj, {0, 0.5f}, {static_cast<float>(i) * (w + gap), 0},
                               {w, height}, o.label, Secondary(theme), [ref, index, onClick] {
                                   // The callback runs first and may destroy the row, for example
                                   // by changing scene, so the row is looked up through the ref
                                   // afterwards.
                                   if (onClick) onClick();
                                   if (LevelChoiceRow* r = ref.get()) r->Select(index);
                               });
        row->faces.push_back(b->gameObject()->GetComponent<Image>());
        row->labels.push_back(b->gameObject()->FindChild("Text")->GetComponent<Text>());
    }
    // Paints the initial choice without running its callback.
    row->Select(selected);
    return row;
}

}  // namespace tovani::kit
