/*
 * Builds the start menu: a header with the sound switch, four panels sharing one region, a tab
 * bar, and a feedback form on a canvas of its own. The game cards come from the catalog, and
 * whether a card can be opened depends on which scenes are registered. Presses go to
 * SharingandContact, Send2Google or an OrbLoadLevel on the card, wrapped so that each also plays
 * the menu click. The panels have to exist before the tab bar is filled and before the focus scope
 * is made, since both take references to them.
 */
#include "hub/StartMenuScene.h"

#include <functional>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/dialogs/DialogLayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "hub/GameCatalog.h"
#include "hub/MenuTabs.h"
#include "hub/Send2Google.h"
#include "hub/SharingandContact.h"
#include "hub/TovaniConsent.h"
#include "kit/GameIcons.h"
#include "kit/KeyCursor.h"
#include "kit/MenuAnimation.h"
#include "kit/OrbLoadLevel.h"
#include "kit/Palette.h"
#include "kit/Widgets.h"

namespace tovani {

using namespace engine;
namespace pal = palette;

namespace {

constexpr float kHeaderHeight = 300;
constexpr float kTabBarHeight = 200;
// Two cards, the gap and both side margins add up to 2 * 470 + 40 + 2 * 50 = 1080, so a change to
// one of these needs another to give way.
constexpr Vector2 kCardSize{470, 390};
constexpr float kCardSpacing = 40;
constexpr float kGridSide = 50;
constexpr float kGridTop = 10;
constexpr float kGridBottom = 80;
constexpr float kRowWidth = 980;
constexpr float kRowHeight = 190;
constexpr int kColumns = 2;

// Every menu button clicks, then acts.
std::function<void()> WithClick(std::function<void()> fn) {
    // The action runs before the sound, so Play sees the sound setting as the action left it:
    // switching sound off is silent, and switching it on is heard. An empty function still clicks.
    return [fn = std::move(fn)] {
        if (fn) fn();
        MenuClick::Play();
    };
}

// Turns a component and one of its methods into a click handler. Because T is deduced from both
// arguments, a method of another class fails to compile.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return WithClick(kit::Bind(target, method));
}

// Only configures the animation: it starts at 94% scale and -slide on y, and the scale overshoots
// to 1.03. It plays when the code that shows the panel calls RunAnimation, so a panel without this
// component simply appears.
void AddEntrance(GameObject* panel, float slide) {
    auto* anim = panel->AddComponent<MenuAnimation>();
    anim->offset = true;
    anim->effectTime = 0.32f;
    anim->startScale = {0.94f, 0.94f, 1};
    anim->startPos = {0, -slide, 0};
    anim->scaleCurve = AnimationCurve::Overshoot(1.03f);
    anim->posCurve = AnimationCurve::EaseInOut();
}

// A game's square picture tile.
GameObject* IconTile(GameObject* parent, const GameEntry& game, bool available, Vector2 anchor,
                     Vector2 pos, float size) {
    // The colour index is used only for an available game, and it must lie within kGameColors, as
    // nothing checks it here.
    Color face = available ? pal::kGameColors[game.colorIndex] : pal::kDisabled;
    Color ink = available ? pal::kText : pal::kDisabledText;
    // Created before the tile so that it is drawn behind it, 8 units lower. The corner radius
    // scales with the size, which keeps the tile's shape the same on small and wide cards.
    auto* shadow = kit::Panel("Shadow", parent, anchor, pos + Vector2{0, -8}, {size, size},
                              Color::black().WithAlpha(0.25f), size * 0.24f);
    shadow->raycastTarget = false;
    auto* tile = kit::Panel("Icon", parent, anchor, pos, {size, size}, face, size * 0.24f);
    tile->raycastTarget = false;
    // The picture is drawn by the function stored in the card entry. It gets the face colour as
    // well, for details that must match the tile.
    game.icon(tile->gameObject(), size * 0.86f, ink, face);
    if (!available) {
        // A lock badge on the tile's corner, clear of the picture.
        float d = size * 0.3f;
        // Sized from the tile: at 210 the badge is 63 across and sits 18.9 units out from the top
        // right corner both ways.
        auto* badge = kit::Rect("Lock", tile->gameObject(), {1, 1}, {d * 0.3f, d * 0.3f}, {d, d})
                          ->AddComponent<Image>();
        badge->sprite = Sprite::MakeCircle();
        badge->color = pal::kSurfaceHigh;
        badge->raycastTarget = false;
        kit::Icon("Icon", badge->gameObject(), {0.5f, 0.5f}, {0, 0}, d * 0.58f, "lock",
                  pal::kTextMuted);
    }
    return tile->gameObject();
}

void ComingSoonPill(GameObject* parent, Vector2 anchor, Vector2 pos) {
    // A radius of 27 is half the height of 54, which makes the ends fully round.
    auto* pill = kit::Panel("ComingSoon", parent, anchor, pos, {250, 54}, pal::kSurfaceHigh, 27);
    pill->raycastTarget = false;
    kit::FillLabel(pill->gameObject(), "Coming soon", 28, pal::kTextMuted)->bold = true;
}

bool Available(const GameEntry& game) {
    // An entry with a scene is available exactly when that scene is registered.
    if (!game.scene.empty()) return SceneManager::IsRegistered(std::string(game.scene));
    // The list returned here is a temporary that the range-for keeps alive until the loop ends. A
    // group with no cards falls through to false and is shown as coming soon.
    for (const GameEntry& g : MenuCards(game.id))  // a group: any of its games
        if (SceneManager::IsRegistered(std::string(g.scene))) return true;
    return false;
}

// Wires a card's press: a game opens through its OrbLoadLevel; the 2048
// entry opens the sub-panel; an unavailable game does nothing.
void WireCard(Button* button, Text* blurb, const GameEntry& game, bool available,
              SharingandContact* menu) {
    if (!available) {
        button->SetInteractable(false);
        button->disabledColor = Color::white();  // the card is drawn greyed already
        // The group's alpha fades the card together with its picture, title and pill, so they need
        // no separate treatment.
        auto* group = button->gameObject()->AddComponent<CanvasGroup>();
        group->alpha = 0.7f;
        return;
    }
    if (game.scene.empty()) {
        // An empty scene marks the group entry, so there is no level to load and the menu switches
        // panels instead.
        button->onClick.AddListener(Call(menu, &SharingandContact::MoreTwoOFourEightGames));
        return;
    }
    auto* load = button->gameObject()->AddComponent<OrbLoadLevel>();
    load->levelName = std::string(game.scene);
    Ref<OrbLoadLevel> loadRef = load;
    Ref<Text> blurbRef = blurb;
    // Both captures are Refs because the card can be destroyed while the handler still exists. The
    // blurb is checked after LoadLevel, in case loading has already removed it.
    button->onClick.AddListener(WithClick([loadRef, blurbRef] {
        if (!loadRef) return;
        loadRef->LoadLevel();
        if (blurbRef) blurbRef->text = "Opening...";
    }));
}

void GameCard(GameObject* grid, const GameEntry& game, SharingandContact* menu) {
    bool available = Available(game);
    // The name is more than a label: the focus code in BuildStartMenuScene picks out buttons whose
    // names end in "Card". The group entry is named after the method it calls instead.
    std::string name =
        game.scene.empty() ? "MoreTwoOFourEightGames" : std::string(game.id) + "Card";
    auto* bg = kit::Panel(name, grid, {0.5f, 0.5f}, {0, 0}, kCardSize, pal::kSurface, 48);
    GameObject* card = bg->gameObject();
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = bg;
    // The tile takes 36 + 210 = 246 units from the top of the 390, and the title reaches 84 + 60 =
    // 144 from the bottom. Together they fill the card exactly, so a larger tile would run into
    // the title.
    IconTile(card, game, available, {0.5f, 1}, {0, -36}, 210);
    auto* title = kit::Label("Title", card, std::string(game.title), 44,
                             available ? pal::kText : pal::kTextMuted);
    title->bold = true;
    title->transform()->Anchor({0.5f, 0}, {0, 84}, {kCardSize.x - 30, 60});
    // Stays null for an unavailable game, which shows the pill instead; WireCard returns before
    // using it in that case.
    Text* blurb = nullptr;
    if (available) {
        blurb = kit::Label("Blurb", card, std::string(game.blurb), 30, pal::kTextMuted);
        blurb->transform()->Anchor({0.5f, 0}, {0, 36}, {kCardSize.x - 30, 44});
    } else {
        ComingSoonPill(card, {0.5f, 0}, {0, 26});
    }
    WireCard(button, blurb, game, available, menu);
}

// A wide card of the 2048 sub-panel.
void WideGameCard(GameObject* parent, const GameEntry& game, float y, SharingandContact* menu) {
    // The picture ends at 50 + 280 = 330 and the text starts at 380, which leaves a gap of 50. The
    // position comes from the caller, since no layout group arranges these cards.
    bool available = Available(game);
    auto* bg = kit::Panel(std::string(game.id) + "Card", parent, {0.5f, 1}, {0, y},
                          {kRowWidth, 400}, pal::kSurface, 52);
    GameObject* card = bg->gameObject();
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = bg;
    IconTile(card, game, available, {0, 0.5f}, {50, 0}, 280);
    auto* title = kit::Label("Title", card, std::string(game.title), 58,
                             available ? pal::kText : pal::kTextMuted, TextAnchor::MiddleLeft);
    title->bold = true;
    title->transform()->Anchor({0, 0.5f}, {380, 50}, {560, 80});
    Text* blurb = nullptr;
    if (available) {
        blurb = kit::Label("Blurb", card, std::string(game.blurb), 34, pal::kTextMuted,
                           TextAnchor::MiddleLeft);
        blurb->transform()->Anchor({0, 0.5f}, {380, -30}, {560, 90});
        kit::Icon("Play", card, {1, 0.5f}, {-50, 0}, 80, "play", pal::kAccent);
    } else {
        ComingSoonPill(card, {0, 0.5f}, {380, -40});
    }
    WireCard(button, blurb, game, available, menu);
}

// A row button of the share and settings panels.
void ActionRow(const std::string& name, GameObject* parent, float y, const std::string& icon,
               const std::string& title, const std::string& detail, Color color,
               std::function<void()> onClick) {
    auto* bg =
        kit::Panel(name, parent, {0.5f, 1}, {0, y}, {kRowWidth, kRowHeight}, pal::kSurface, 44);
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    // The handler is used as it is given, so callers pass one made with Call if the row should
    // click.
    b->onClick.AddListener(std::move(onClick));
    auto* circle = kit::Rect("IconCircle", bg->gameObject(), {0, 0.5f}, {40, 0}, {120, 120})
                       ->AddComponent<Image>();
    circle->sprite = Sprite::MakeCircle();
    circle->color = color;
    circle->raycastTarget = false;
    kit::Icon("Icon", circle->gameObject(), {0.5f, 0.5f}, {0, 0}, 70, icon, pal::kText);
    auto* t = kit::Label("Title", bg->gameObject(), title, 46, pal::kText, TextAnchor::MiddleLeft);
    t->bold = true;
    // The text runs from 200 to 880, exactly where the chevron begins: 980 - 40 - 60 = 880. A
    // wider label would run under the arrow.
    t->transform()->Anchor({0, 0.5f}, {200, 30}, {680, 64});
    auto* d =
        kit::Label("Detail", bg->gameObject(), detail, 32, pal::kTextMuted, TextAnchor::MiddleLeft);
    d->transform()->Anchor({0, 0.5f}, {200, -34}, {680, 50});
    kit::Icon("Chevron", bg->gameObject(), {1, 0.5f}, {-40, 0}, 60, "arrow_right", pal::kTextMuted);
}

// The heading covers 30 to 120 units below the panel's top and the subheading 120 to 170, so the
// first row at 230 has 60 units of air above it.
void PanelHeading(GameObject* panel, const std::string& title, const std::string& subtitle) {
    auto* t = kit::Label("Heading", panel, title, 64, pal::kText);
    t->bold = true;
    t->transform()->Anchor({0.5f, 1}, {0, -30}, {kRowWidth, 90});
    auto* s = kit::Label("Subheading", panel, subtitle, 34, pal::kTextMuted);
    s->transform()->Anchor({0.5f, 1}, {0, -120}, {kRowWidth, 50});
}

// The insets leave the tab bar's height free at the bottom and the header's at the top. All four
// panels share this region, so only one should be active at a time.
GameObject* RegionPanel(const std::string& name, GameObject* parent) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch(0, kTabBarHeight, 0, kHeaderHeight);
    return g;
}

void BuildBackground(GameObject* canvas) {
    // The background and the glows ignore presses, so they cannot take one meant for a control.
    kit::Dimmer("Background", canvas, pal::kBackground)->raycastTarget = false;
    auto glow = [&](const char* name, Vector2 anchor, Vector2 pos, float d, Color c) {
        auto* img = kit::Rect(name, canvas, anchor, pos, {d, d})->AddComponent<Image>();
        img->sprite = Sprite::MakeCircle();
        img->color = c;
        img->raycastTarget = false;
    };
    glow("GlowLeft", {0, 1}, {-260, 200}, 760, pal::kSecondary.WithAlpha(0.10f));
    glow("GlowRight", {1, 1}, {300, 120}, 640, pal::kGameColors[2].WithAlpha(0.10f));
    glow("GlowBottom", {0.5f, 0}, {0, -520}, 1100, pal::kGameColors[2].WithAlpha(0.06f));
}

void BuildHeader(GameObject* canvas, SharingandContact* menu) {
    auto* header = kit::Rect("Header", canvas, {0.5f, 1}, {0, 0}, {kCanvasWidth, kHeaderHeight});
    auto* title = kit::Label("Title", header, "TOVANI", 124, pal::kText);
    title->bold = true;
    title->transform()->Anchor({0.5f, 1}, {0, -70}, {700, 140});
    auto* sub = kit::Label("Subtitle", header, "Classic puzzle games", 38, pal::kAccent);
    sub->transform()->Anchor({0.5f, 1}, {0, -205}, {700, 56});
    // Each button shows the current state and calls the opposite action: the "on" button turns
    // sound off. Both sit in the same place, and the handlers keep just one of them active.
    auto* on = kit::IconButton("TovaniMSoundONBTN", header, {1, 1}, {-50, -90}, 120, "sound_on",
                               pal::kSurfaceHigh, pal::kText,
                               Call(menu, &SharingandContact::TovaniSoundOFF));
    auto* off = kit::IconButton("TovaniMSoundOFFBTN", header, {1, 1}, {-50, -90}, 120, "sound_off",
                                pal::kSurfaceHigh, pal::kTextMuted,
                                Call(menu, &SharingandContact::TovaniSoundON));
    // Starts as if sound were on; the menu's Start corrects the pair from the stored setting.
    off->gameObject()->SetActive(false);
    menu->TovaniMSoundONBTN = on->gameObject();
    menu->TovaniMSoundOFFBTN = off->gameObject();
}

GameObject* BuildGamesPanel(GameObject* panels, SharingandContact* menu) {
    GameObject* panel = RegionPanel("TovaniGamesMenu", panels);
    auto* hit = panel->AddComponent<Image>();  // takes drags between the cards
    hit->color = Color::clear();
    // Clips the scrolled cards to the region, so they do not slide over the header or the tab bar.
    panel->AddComponent<RectMask2D>();
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    // Rounds up, so an odd last card gets its own row: 7 games give (7 + 1) / 2 = 4 rows. The
    // height is then 10 + 4 * 390 + 3 * 40 + 80 = 1770.
    int rows = (static_cast<int>(MenuGames().size()) + kColumns - 1) / kColumns;
    float height = kGridTop + rows * kCardSize.y + (rows - 1) * kCardSpacing + kGridBottom;
    auto* grid = GameObject::CreateUI("Grid", panel);
    Transform* t = grid->transform();
    // Anchored to both top corners, so a width delta of 0 means the panel's full width, and with
    // the pivot at the top the extra height extends downwards.
    t->anchorMin = {0, 1};
    t->anchorMax = {1, 1};
    t->pivot = {0.5f, 1};
    t->anchoredPosition = {0, 0};
    t->sizeDelta = {0, height};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kCardSize;
    layout->spacing = {kCardSpacing, kCardSpacing};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    // The padding repeats the margins already counted in the height. Both must come from the same
    // constants, or scrolling would stop short or leave a gap at the end.
    layout->padding = {static_cast<int>(kGridSide), static_cast<int>(kGridSide),
                       static_cast<int>(kGridTop), static_cast<int>(kGridBottom)};
    scroll->content = grid;
    for (const GameEntry& game : MenuGames()) GameCard(grid, game, menu);
    AddEntrance(panel, 50);
    return panel;
}

// Built without an entrance, so it appears at once, both when opened from its card and when its
// tab or back arrow is used.
GameObject* Build2048Panel(GameObject* panels, SharingandContact* menu) {
    GameObject* panel = RegionPanel("TwoOFourRight", panels);
    kit::IconButton("BacktoTovaniGames", panel, {0, 1}, {50, -30}, 110, "arrow_left",
                    pal::kSurfaceHigh, pal::kText,
                    Call(menu, &SharingandContact::BacktoTovaniGames));
    auto* t = kit::Label("Heading", panel, "2048", 72, pal::kText);
    t->bold = true;
    t->transform()->Anchor({0.5f, 1}, {0, -30}, {600, 110});
    auto* s = kit::Label("Subheading", panel, "Pick your way to play", 34, pal::kTextMuted);
    s->transform()->Anchor({0.5f, 1}, {0, -140}, {kRowWidth, 50});
    float y = -230;
    for (const GameEntry& game : Menu2048Games()) {
        WideGameCard(panel, game, y, menu);
        // Cards are 400 high, so a step of 440 leaves a gap of 40. The panel does not scroll: two
        // cards end at 230 + 440 + 400 = 1070, and each further one adds 440.
        y -= 440;
    }
    return panel;
}

GameObject* BuildSharePanel(GameObject* panels, SharingandContact* menu) {
    GameObject* panel = RegionPanel("TovaniShareMenu", panels);
    PanelHeading(panel, "SHARE TOVANI", "Enjoying the games? Tell someone.");
    // The rows stand 220 apart, which leaves 30 units between them at a height of 190. A fourth
    // row would go at -890.
    ActionRow("RateBoxOnButtonForceShow", panel, -230, "star", "Rate Tovani",
              "Let us know how we are doing", pal::kAccent,
              Call(menu, &SharingandContact::RateBoxOnButtonForceShow));
    ActionRow("EmailFriendTovani", panel, -450, "mail", "Email a friend", "Invite a friend to play",
              pal::kSecondary, Call(menu, &SharingandContact::EmailFriendTovani));
    ActionRow("TovaniWebsite", panel, -670, "globe", "More from us", "Visit our website",
              pal::kSuccess, Call(menu, &SharingandContact::TovaniWebsite));
    AddEntrance(panel, 60);
    return panel;
}

GameObject* BuildSettingsPanel(GameObject* panels, SharingandContact* menu, Send2Google* feedback) {
    GameObject* panel = RegionPanel("TovaniSettingsMenu", panels);
    PanelHeading(panel, "SETTINGS", "Help, privacy and your data");
    // This row calls the feedback component, whose panel opens on a separate canvas above the
    // settings, so the settings panel stays active underneath.
    ActionRow("openFeedbackPanel", panel, -230, "mail", "Send feedback",
              "Leave your details for the team", pal::kSecondary,
              Call(feedback, &Send2Google::openFeedbackPanel));
    ActionRow("PrivatePolicyBTNTovaniForm", panel, -450, "lock", "Privacy policy",
              "How Tovani treats your data", pal::kGameColors[9],
              Call(menu, &SharingandContact::PrivatePolicyBTNTovaniForm));
    ActionRow("DeleteAllScores", panel, -670, "trash", "Clear scores",
              "Delete every score and setting", pal::kDanger,
              Call(menu, &SharingandContact::DeleteAllScores));
    auto* foot =
        kit::Label("About", panel, "Tovani 0.1  -  usage events stay in a file on this device", 28,
                   pal::kTextMuted);
    foot->transform()->Anchor({0.5f, 0}, {0, 40}, {kRowWidth, 90});
    AddEntrance(panel, 60);
    return panel;
}

// Builds the buttons from a table and registers each with MenuTabs, which needs to know the panels
// that light a tab as well as the parts to recolour.
void BuildTabBar(GameObject* canvas, SharingandContact* menu, GameObject* games,
                 GameObject* twoOFour, GameObject* share, GameObject* settings, MenuTabs* tabs) {
    auto* bar = kit::Rect("TabBar", canvas, {0.5f, 0}, {0, 0}, {kCanvasWidth, kTabBarHeight});
    auto* bg = bar->AddComponent<Image>();
    bg->color = pal::kSurface;
    auto* line =
        kit::Rect("Line", bar, {0.5f, 1}, {0, 0}, {kCanvasWidth, 3})->AddComponent<Image>();
    line->color = pal::kSurfaceHigh;
    line->raycastTarget = false;
    struct Def {
        const char* name;
        const char* icon;
        const char* label;
        void (SharingandContact::*handler)();
        // A tab is lit while one of these is active. Games lists two panels, so it stays lit while
        // the 2048 panel is open.
        std::vector<Ref<GameObject>> panels;
    };
    std::vector<Def> defs = {
        {"BacktoTovaniGames",
         "home",
         "Games",
         &SharingandContact::BacktoTovaniGames,
         {games, twoOFour}},
        {"ShareMenuTovani", "share", "Share", &SharingandContact::ShareMenuTovani, {share}},
        {"SettingsMenuTovani",
         "gear",
         "Settings",
         &SharingandContact::SettingsMenuTovani,
         {settings}},
    };
    // The width is divided by the number of entries, so a tab added to the table makes the others
    // narrower without further changes.
    float w = kCanvasWidth / static_cast<float>(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        auto* tab = kit::Rect(defs[i].name, bar, {0, 0}, {w * static_cast<float>(i), 0},
                              {w, kTabBarHeight});
        auto* img = tab->AddComponent<Image>();
        // Invisible, but it still gives the button an area to press across the whole tab rather
        // than just its icon and label.
        img->color = Color::clear();
        auto* b = tab->AddComponent<Button>();
        b->targetGraphic = img;
        b->onClick.AddListener(Call(menu, defs[i].handler));
        auto* marker = kit::Panel("Marker", tab, {0.5f, 1}, {0, -14}, {150, 8}, pal::kAccent, 4);
        marker->raycastTarget = false;
        // Icon and label start muted; MenuTabs gives the active tab its colour in its late update.
        auto* icon = kit::Icon("Icon", tab, {0.5f, 1}, {0, -40}, 78, defs[i].icon, pal::kTextMuted);
        auto* label = kit::Label("Label", tab, defs[i].label, 32, pal::kTextMuted);
        label->transform()->Anchor({0.5f, 0}, {0, 26}, {w, 46});
        // The values follow the order of the fields in MenuTabs::Tab: panels, icon, label, marker.
        tabs->tabs.push_back({defs[i].panels, icon, label, marker->gameObject()});
    }
    tabs->on = pal::kAccent;
    tabs->off = pal::kTextMuted;
}

// Adds a caption at `y` with its input box 56 units lower. Caption and box together take 56 + 120
// = 176, so fields placed 210 apart leave a gap of 34.
InputField* FormField(GameObject* card, const std::string& name, const std::string& label,
                      const std::string& placeholder, float y, InputField::ContentType type) {
    auto* l = kit::Label(name + "Label", card, label, 32, pal::kTextMuted, TextAnchor::MiddleLeft);
    l->transform()->Anchor({0.5f, 1}, {0, y}, {820, 44});
    auto* bg = kit::Panel(name, card, {0.5f, 1}, {0, y - 56}, {820, 120}, pal::kBackground, 30);
    auto* field = bg->gameObject()->AddComponent<InputField>();
    field->targetGraphic = bg;
    field->contentType = type;
    field->characterLimit = 100;
    auto* text = kit::FillLabel(bg->gameObject(), "", 42, pal::kText, TextAnchor::MiddleLeft, 32);
    text->wrap = false;
    auto* ph = kit::FillLabel(bg->gameObject(), placeholder, 42, pal::kDisabledText,
                              TextAnchor::MiddleLeft, 32);
    // Renamed because both texts are made by the same helper in the same box, and a lookup by name
    // could not tell them apart.
    ph->gameObject()->name = "Placeholder";
    field->textComponent = text;
    field->placeholder = ph;
    return field;
}

void BuildFeedbackPanel(Send2Google* feedback) {
    // The order of 100 against the start menu's 0 puts the form above the whole menu.
    GameObject* canvas = Canvas::CreateRoot("FeedbackCanvas", 100);
    // Larger than the screen, so the entrance's scaling never shows an edge.
    auto* dim = kit::Dimmer("feedbackPanel", canvas, pal::kDimmer);
    dim->transform()->Stretch(-80, -80, -80, -80);
    GameObject* panel = dim->gameObject();
    auto* card = kit::Panel("Card", panel, {0.5f, 0.5f}, {0, 90}, {940, 1200}, pal::kSurface, 56)
                     ->gameObject();
    auto* band = kit::Panel("Band", card, {0.5f, 1}, {0, -26}, {140, 12}, pal::kSecondary, 6);
    band->raycastTarget = false;
    auto* title = kit::Label("Title", card, "SEND FEEDBACK", 60, pal::kText);
    title->bold = true;
    title->transform()->Anchor({0.5f, 1}, {0, -60}, {700, 90});
    kit::IconButton("closeFeedbackPanel", card, {1, 1}, {-36, -50}, 100, "close", pal::kSurfaceHigh,
                    pal::kText, Call(feedback, &Send2Google::closeFeedbackPanel));
    // The form, or (with no feedback address set up) a notice in its place.
    auto* form = GameObject::CreateUI("FeedbackForm", card);
    form->transform()->Stretch();
    auto* intro = kit::Label("Intro", form,
                             "Leave your name, e-mail address and phone number and the Tovani team "
                             "will get back to you.",
                             34, pal::kTextMuted);
    intro->transform()->Anchor({0.5f, 1}, {0, -170}, {820, 110});
    feedback->username =
        FormField(form, "username", "NAME", "Your name", -310, InputField::ContentType::Name);
    feedback->email = FormField(form, "email", "E-MAIL", "you@example.com", -520,
                                InputField::ContentType::EmailAddress);
    feedback->phone = FormField(form, "phone", "PHONE", "Your phone number", -730,
                                InputField::ContentType::Standard);
    Button* send = kit::TextButton("Send", form, {0.5f, 0}, {0, 110}, {600, 130}, "SEND",
                                   kit::PrimaryStyle(), Call(feedback, &Send2Google::Send));
    auto* note = kit::Label("Note", form, "Tab: next field.  Return: send.  Sent securely.", 28,
                            pal::kTextMuted);
    note->transform()->Anchor({0.5f, 0}, {0, 40}, {820, 44});
    // Form and notice fill the same card and are both left active here. openFeedbackPanel picks
    // one each time, depending on whether an address is set.
    feedback->formPanel = form;

    auto* notSetUp = GameObject::CreateUI("FeedbackNotSetUp", card);
    notSetUp->transform()->Stretch();
    auto* notice =
        kit::Label("NotSetUpText", notSetUp, Send2Google::kNotSetUpMessage, 40, pal::kText);
    notice->transform()->Anchor({0.5f, 1}, {0, -200}, {820, 420});
    auto* hint = kit::Label("NotSetUpHint", notSetUp,
                            "A feedback address can be named as \"feedbackUrl\" in the settings "
                            "file (~/.config/tovani/settings.json).",
                            30, pal::kTextMuted);
    hint->transform()->Anchor({0.5f, 1}, {0, -620}, {820, 160});
    Button* mail =
        kit::TextButton("EmailInstead", notSetUp, {0.5f, 0}, {0, 110}, {600, 130}, "E-MAIL",
                        kit::PrimaryStyle(), Call(feedback, &Send2Google::EmailInstead));
    feedback->notSetUpPanel = notSetUp;
    // Run by openFeedbackPanel, which looks for this component on the panel itself; on the card it
    // would not be found.
    auto* anim = panel->AddComponent<MenuAnimation>();
    anim->offset = true;
    anim->effectTime = 0.3f;
    anim->startScale = {0.96f, 0.96f, 1};
    anim->startPos = {0, -60, 0};
    anim->scaleCurve = AnimationCurve::Overshoot(1.02f);
    anim->posCurve = AnimationCurve::EaseInOut();
    feedback->feedbackPanel = panel;
    // Return sends (or offers the e-mail address); the arrows reach the
    // fields and the close button, and Tab stays the form's own.
    auto* scope = kit::AddFocusScope(panel, {send, mail});
    scope->returnPressesFirst = true;
    scope->tabMovesFocus = false;
    // Hidden last, once its parts are built and stored, and shown again only by openFeedbackPanel.
    panel->SetActive(false);
}

}  // namespace

// Creates the controllers first, so that the builders can bind buttons to them, then the panels,
// and then whatever refers to the panels.
void BuildStartMenuScene(Scene&) {
    DialogLayer::Ensure();
    // The handler captures nothing, so it can outlive this scene: Play looks up the current
    // scene's MenuClick and returns quietly if there is none.
    DialogLayer::SetPressSound([] { MenuClick::Play(); });

    auto* controller = GameObject::Create("SharingandContact");
    auto* menu = controller->AddComponent<SharingandContact>();
    controller->AddComponent<TovaniConsent>();
    auto* click = controller->AddComponent<MenuClick>();
    click->source = controller->AddComponent<AudioSource>();
    click->click = ClipLibrary::Get("click");
    auto* tabs = controller->AddComponent<MenuTabs>();
    auto* feedback = GameObject::Create("Send2Google")->AddComponent<Send2Google>();

    GameObject* canvas = Canvas::CreateRoot("StartMenu", 0);
    BuildBackground(canvas);
    BuildHeader(canvas, menu);
    // The tab bar comes first in the tree, so its "BacktoTovaniGames" is the
    // one a lookup by name finds; the 2048 panel has its own back arrow too.
    auto* tabBarSlot = GameObject::CreateUI("TabBarSlot", canvas);
    tabBarSlot->transform()->Stretch();
    auto* panels = GameObject::CreateUI("Panels", canvas);
    panels->transform()->Stretch();
    GameObject* games = BuildGamesPanel(panels, menu);
    GameObject* twoOFour = Build2048Panel(panels, menu);
    GameObject* share = BuildSharePanel(panels, menu);
    GameObject* settings = BuildSettingsPanel(panels, menu, feedback);
    // The slot fixed the bar's place in the tree earlier, but the bar can only be filled now that
    // the four panels exist for its tabs to watch.
    BuildTabBar(tabBarSlot, menu, games, twoOFour, share, settings, tabs);
    menu->TovaniGamesMenu = games;
    menu->TwoOFourRight = twoOFour;
    menu->TovaniShareMenu = share;
    menu->TovaniSettingsMenu = settings;
    // The panels are built active and hidden only here, which leaves the games panel as the one on
    // show.
    twoOFour->SetActive(false);
    share->SetActive(false);
    settings->SetActive(false);

    BuildFeedbackPanel(feedback);

    // The keys reach every card, tab and row; the focus starts on the first
    // entry of whichever panel shows.
    auto firstUnder = [](GameObject* panel, bool cardsOnly) -> Selectable* {
        // Passing true includes inactive objects, which is needed because three of the four panels
        // are hidden by now. Unavailable cards are skipped, and a panel with no usable button
        // gives a null pointer.
        for (Button* b : panel->GetComponentsInChildren<Button>(true))
            if (b->interactable() && (!cardsOnly || b->gameObject()->name.ends_with("Card")))
                return b;
        return nullptr;
    };
    // Only the 2048 panel asks for cards alone: its back arrow is created first and would
    // otherwise take the starting focus.
    kit::AddFocusScope(canvas, {firstUnder(games, false), firstUnder(twoOFour, true),
                                firstUnder(share, false), firstUnder(settings, false)});
}

}  // namespace tovani
