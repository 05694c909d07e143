/*
 * Builds the object trees of the title, the level menu and the play scene in code. Each builder
 * first calls BuildCommon for the shared parts, then places its own pieces on the returned canvas
 * and stores pointers to them in the component that runs the scene: PanelMain, LevelMenu or
 * MainScript. The builders only place and wire; what happens after a press is up to those
 * components, reached through the callbacks set here. Pieces meant to be copied, such as the level
 * button, nodes and lines, are built once as templates. Order matters in places, because later
 * siblings are drawn over earlier ones and some parts need pointers to others built before them.
 */
#include "games/energylink/scene/EnergyScenes.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/energylink/Game.h"
#include "games/energylink/scene/Datas.h"
#include "games/energylink/scene/DragDraw.h"
#include "games/energylink/scene/EnergyPalette.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/LevelMenu.h"
#include "games/energylink/scene/Localization.h"
#include "games/energylink/scene/MainScript.h"
#include "games/energylink/scene/PanelMain.h"
#include "games/energylink/scene/Panels.h"
#include "games/energylink/scene/ScreenFade.h"
#include "games/energylink/scene/VoltPieces.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/PauseOnFocusLoss.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace energylink {

using namespace engine;
namespace kit = tovani::kit;

namespace {

// Canvas units. With its centre 1010 below the top, the board reaches down to 1010 + 510 = 1520,
// and the button row of the play scene is placed from that edge.
constexpr float kBoardSize = 1020;
constexpr float kBoardCentreFromTop = 1010;
// The drawn radius is 42, so the touch radius of 52 (kNodeTouchRadius) reaches 10 units past the
// circle. Enlarging the nodes beyond 104 would leave a rim that takes no touch.
constexpr float kNodeSize = 84;
constexpr float kLineThickness = 18;
constexpr float kBandThickness = 12;

// The parts every energy-link scene has: the text table, the level file,
// the sound manager, the back key, the background and the fade mask.
struct Common {
    // The root the builders add their visible pieces to; the fade mask is not under it.
    GameObject* canvas = nullptr;
    // Holds the back key handling; the play scene also adds MainScript, the focus pause and the
    // tutorial to it.
    GameObject* controller = nullptr;
    ScreenFade* fade = nullptr;
    tovani::SoundManagerMS* sound = nullptr;
};

// Runs first in each scene builder. The text table has to be in place before the rest, since the
// builders call Localization::Get while they are placing labels.
Common BuildCommon(const std::string& canvasName) {
    Common c;
    GameObject* table = GameObject::Create("Localization");
    table->AddComponent<Localization>()->languages = DefaultLanguages();
    // Creating it reads nothing yet: Datas loads the level file on the first call that asks for a
    // line or a level. NextPlayable finds this object through Datas::Instance().
    GameObject::Create("Datas")->AddComponent<Datas>();
    c.sound = tovani::PlaceSoundManagerMS();
    // The music loop, on while the title's Music toggle is.
    GameObject* music = GameObject::Create("Music");
    auto* loop = music->AddComponent<AudioSource>();
    loop->clip = ClipLibrary::Get("music_menu");
    loop->loop = true;
    loop->volume = 0.5f;
    music->AddComponent<EnergyMusic>()->source = loop;
    c.controller = GameObject::Create("GameManager");
    c.controller->AddComponent<tovani::BackToStartMenu>();

    c.canvas = kit::BuildGameCanvas(palette::kTheme, canvasName);

    // The mask has a root canvas of its own, so the pieces the builders add to c.canvas later do
    // not become its siblings.
    GameObject* fadeCanvas = Canvas::CreateRoot("FadeCanvas", 400);
    GameObject* mask = GameObject::CreateUI("mask", fadeCanvas);
    mask->transform()->Stretch();
    auto* image = mask->AddComponent<Image>();
    image->color = Color(0, 0, 0, 1);
    c.fade = mask->AddComponent<ScreenFade>();
    c.fade->mask = image;
    // An active mask would cover the whole scene in opaque black, so it is switched off once it is
    // wired and waits for a fade.
    mask->SetActive(false);
    return c;
}

// Keeps a label in the active language.
void Localize(Text* label, const std::string& key) {
    // Accepts null because ButtonLabel returns null for a missing button or one without a text.
    if (label) label->gameObject()->AddComponent<TextLocalizer>(key);
}

Text* ButtonLabel(Button* b) {
    return b ? b->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
}

// A text button whose label follows the language: it is built with the current words for key and
// then given a TextLocalizer for the same key. Buttons whose words are set some other way use
// kit::TextButton directly.
Button* KeyedButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                    Vector2 size, const std::string& key, const kit::ButtonStyle& style,
                    std::function<void()> onClick) {
    Button* b = kit::TextButton(name, parent, anchor, pos, size, Localization::Get(key), style,
                                std::move(onClick));
    Localize(ButtonLabel(b), key);
    return b;
}

// A row of three stars, the first `lit` of them gold.
GameObject* StarRow(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                    float size, int lit) {
    // At size 150 the row is 510 wide and the stars sit at -172.5, 0 and 172.5. The outer stars
    // end 247.5 from the middle, just inside the row's 255.
    GameObject* row = kit::Rect(name, parent, anchor, pos, {size * 3.4f, size});
    // Fills from the left: lit = 2 gives gold, gold, dim, and lit = 0 gives three dim stars.
    for (int j = 0; j < 3; ++j)
        kit::Icon("s" + std::to_string(j + 1), row, kit::kCentre, {(j - 1) * size * 1.15f, 0}, size,
                  "star", j < lit ? palette::kStarOn : palette::kStarOff);
    return row;
}

// A small drawn network for the title: lines beneath, nodes on top.
void TitleArt(GameObject* parent) {
    GameObject* art = kit::Rect("titleImage", parent, kit::kTop, kit::Below(470, 520), {700, 520});
    const Vector2 pts[] = {{-250, 150}, {40, 210},   {260, 60},
                           {-120, -40}, {150, -190}, {-280, -180}};
    // Each pair indexes pts, and the order counts: the first five form the closed path 0, 1, 2, 4,
    // 3, 0 that is painted as lit. Put a new unlit line after them.
    const int lines[][2] = {{0, 1}, {1, 2}, {2, 4}, {4, 3}, {3, 0}, {3, 1}, {5, 3}, {5, 4}};
    int k = 0;
    for (const auto& l : lines) {
        const Vector2 a = pts[l[0]], b = pts[l[1]];
        GameObject* line = GameObject::CreateUI("artLine" + std::to_string(k), art);
        // The bar is centred on the midpoint of its two ends and is as long as their distance. For
        // the first line, from (-250, 150) to (40, 210), that is the midpoint (-105, 180) and a
        // length of about 296.
        line->transform()->Anchor({0.5f, 0.5f}, {(a.x + b.x) / 2, (a.y + b.y) / 2},
                                  {std::hypot(a.x - b.x, a.y - b.y), 16});
        // The factor turns radians into degrees. Taking the ends in the other order would turn the
        // bar by 180 degrees, which looks the same.
        line->transform()->SetLocalRotation(std::atan2(a.y - b.y, a.x - b.x) * 57.29578f);
        auto* img = line->AddComponent<Image>();
        img->color = k < 5 ? palette::kLinkColours[1] : palette::kLinkColours[0];
        img->raycastTarget = false;
        ++k;
    }
    // A separate loop after the lines, since nodes made together with them would end up beneath
    // some of the later lines.
    for (int i = 0; i < 6; ++i) {
        GameObject* node = GameObject::CreateUI("artNode" + std::to_string(i), art);
        node->transform()->Anchor({0.5f, 0.5f}, pts[i], {78, 78});
        auto* img = node->AddComponent<Image>();
        img->sprite = Sprite::MakeCircle();
        // Matches the lit path: nodes 0 to 3 are visited, node 4 is the head, and node 5, which
        // only unlit lines reach, is untouched.
        img->color = i == 4  ? palette::kNodeColours[2]
                     : i < 4 ? palette::kNodeColours[1]
                             : palette::kNodeColours[0];
        img->raycastTarget = false;
    }
}

// One of the title's two switches. The object name doubles as the identifier handed to
// PanelMain::OnToggle, so renaming the object also changes what the panel receives; key only
// chooses the label.
Toggle* TitleToggle(const std::string& name, GameObject* parent, Vector2 pos,
                    const std::string& key, PanelMain* panel) {
    Image* face = kit::Panel(name, parent, kit::kTop, pos, {400, 120}, palette::kTheme.card, 40);
    GameObject* g = face->gameObject();
    auto* toggle = g->AddComponent<Toggle>();
    toggle->targetGraphic = face;
    Image* box = kit::Panel("Box", g, {0, 0.5f}, {30, 0}, {76, 76}, palette::kTheme.background, 18);
    // The box and the check mark let presses through, so that the whole card acts as the switch
    // and not just the part around them.
    box->raycastTarget = false;
    Image* mark = kit::Icon("Checkmark", box->gameObject(), kit::kCentre, {0, 0}, 60, "check",
                            palette::kTheme.accent);
    mark->raycastTarget = false;
    toggle->graphic = mark;
    Text* label = kit::PlaceLabel("Label", g, Localization::Get(key), 44, palette::kTheme.text,
                                  {0, 0.5f}, {130, 0}, {250, 80}, false, TextAnchor::MiddleLeft);
    Localize(label, key);
    // The listener keeps a Ref and tests it at each change, so a change that comes when the panel
    // is gone does nothing.
    Ref<PanelMain> ref = panel;
    toggle->onValueChanged.AddListener([ref, name](bool on) {
        if (PanelMain* p = ref.get()) p->OnToggle(name, on);
    });
    return toggle;
}

}  // namespace

// ---------------------------------------------------------------- title

void BuildMainMenuScene(Scene&) {
    Common c = BuildCommon("Canvas");
    // PanelMain handles all of the title's buttons and toggles, so it is added before them and
    // each callback can refer to it.
    auto* panel = c.canvas->AddComponent<PanelMain>();
    panel->fade = c.fade;
    const kit::Theme& theme = palette::kTheme;

    TitleArt(c.canvas);
    Text* title = kit::PlaceLabel("Title", c.canvas, Localization::Get("title"), 110, theme.text,
                                  kit::kTop, kit::Below(860, 150), {1000, 150}, true);
    Localize(title, "title");

    Ref<PanelMain> ref = panel;
    // Makes a handler for one button. Each handler owns a copy of the Ref and of the name, so it
    // stays valid after this builder returns. The name is what PanelMain::OnClick gets to tell the
    // buttons apart.
    auto click = [ref](const std::string& name) {
        return [ref, name] {
            if (PanelMain* p = ref.get()) p->OnClick(name);
        };
    };
    kit::TextButton("btnStart", c.canvas, kit::kTop, kit::Below(1090, 170), {640, 170},
                    Localization::Get("btnStart"), {theme.accent, theme.accentText, 64, 60},
                    click("btnStart"));
    kit::TextButton("btnMore", c.canvas, kit::kTop, kit::Below(1280, 130), {640, 130},
                    Localization::Get("btnMore"), kit::Secondary(theme), click("btnMore"));
    // Rating needs a store this app is not in; the button is kept, hidden.
    kit::TextButton("btnReview", c.canvas, kit::kTop, kit::Below(1440, 130), {640, 130},
                    Localization::Get("btnReview"), kit::Secondary(theme), click("btnReview"))
        ->gameObject()
        ->SetActive(false);

    // The toggles are 400 wide and stand 215 to either side of the middle, which leaves a gap of
    // 30 between them.
    panel->toggleMusic =
        TitleToggle("ToggleMusic", c.canvas, kit::Below(1480, 120, -215), "sound", panel);
    panel->toggleSFX = TitleToggle("ToggleSfx", c.canvas, kit::Below(1480, 120, 215), "sfx", panel);

    kit::PlaceLabel("KeysHint", c.canvas, "Enter: play    Escape: back to the games", 36,
                    theme.textMuted, kit::kTop, kit::Below(1800, 60), {1000, 60});
}

// ---------------------------------------------------------------- level menu

void BuildLevelMenuScene(Scene&) {
    Common c = BuildCommon("Canvas");
    const kit::Theme& theme = palette::kTheme;
    // The menu component is added first and gets its pieces one by one as they are built below.
    // The swipe handler beside it needs only the pointer to it.
    auto* menu = c.canvas->AddComponent<LevelMenu>();
    menu->fade = c.fade;
    auto* swipe = c.canvas->AddComponent<SwipeHandler>();
    swipe->menu = menu;

    GameObject* bg = GameObject::CreateUI("bg", c.canvas);
    bg->transform()->Stretch();
    menu->bg = bg;

    GameObject* mainContainer = GameObject::CreateUI("mainContainer", c.canvas);
    mainContainer->transform()->Stretch();
    menu->mainContainer = mainContainer;
    // The first page, which also holds the level button template.
    GameObject* page0 = GameObject::CreateUI("page_0", mainContainer);
    page0->transform()->Stretch();

    // The level button template: number, three stars, lock.
    Image* face = kit::Panel("levelButton", page0, kit::kCentre, {0, 0}, {400, 180},
                             palette::kOpenButton, 40);
    GameObject* tpl = face->gameObject();
    auto* button = tpl->AddComponent<Button>();
    button->targetGraphic = face;
    kit::PlaceLabel("lb", tpl, "1", 76, theme.text, kit::kCentre, {0, 22}, {380, 100}, true);
    // Dim slots behind the stars, shown on open levels, so one star does not look lopsided.
    for (int j = 1; j <= 3; ++j) {
        // Offsets are -56, 0 and 56, so icons 46 wide stand 10 apart. The stars below use the same
        // positions and size and have to be changed along with these.
        Image* slot = kit::Icon("slot" + std::to_string(j), tpl, kit::kCentre,
                                {(j - 2) * 56.f, -52}, 46, "star", palette::kStarOff);
        slot->raycastTarget = false;
        slot->gameObject()->SetActive(false);
    }
    // A second loop, so that each star comes after the slots among the children and is painted
    // over the slot it shares a place with.
    for (int j = 1; j <= 3; ++j) {
        Image* s = kit::Icon("star" + std::to_string(j), tpl, kit::kCentre, {(j - 2) * 56.f, -52},
                             46, "star", palette::kStarOn);
        s->raycastTarget = false;
        s->gameObject()->SetActive(false);
    }
    // Unlike the slots and stars, the lock is left active, so a fresh copy of the template looks
    // like a locked level until it is set up.
    kit::Icon("lock", tpl, kit::kCentre, {0, 0}, 84, "lock", theme.textMuted)->raycastTarget =
        false;
    menu->levelButton = tpl;

    // Header above the pages, drawn over them.
    kit::Panel("Header", c.canvas, kit::kTop, {0, 56}, {kCanvasWidth, 390}, theme.bar, 56)
        ->raycastTarget = true;
    Text* title = kit::PlaceLabel("Title", c.canvas, Localization::Get("title"), 72, theme.text,
                                  kit::kTop, kit::Below(150, 100), {800, 100}, true);
    Localize(title, "title");
    // Starts empty; the menu holds the pointer and supplies the words.
    menu->txtScore = kit::PlaceLabel("txtScore", c.canvas, "", 46, theme.accent, kit::kTop,
                                     kit::Below(262, 70), {900, 70});
    Ref<LevelMenu> ref = menu;
    kit::IconButton("backMain", c.canvas, kit::kTopLeft, {kit::kBarEdge, -90}, kit::kRoundButton,
                    "home", theme.card, theme.text, kit::Bind(menu, &LevelMenu::backMain));

    // Page arrows and dots.
    kit::IconButton("GoLeft", c.canvas, kit::kTop, kit::Below(1560, 100, -480), 100, "arrow_left",
                    theme.card, theme.text, kit::Bind(menu, &LevelMenu::GoLeft));
    kit::IconButton("GoRight", c.canvas, kit::kTop, kit::Below(1560, 100, 480), 100, "arrow_right",
                    theme.card, theme.text, kit::Bind(menu, &LevelMenu::GoRight));
    // The row is sized for a full set of pages: 260 levels at 10 a page make 26 dots, which take
    // 26 × 22 + 25 × 8 = 772 of its 800 units. A wider dot or larger spacing would overflow it.
    GameObject* dots = kit::Rect("dots", c.canvas, kit::kTop, kit::Below(1560, 60), {800, 60});
    auto* layout = dots->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = TextAnchor::MiddleCenter;
    Image* dotImage =
        kit::Panel("dot", dots, kit::kCentre, {0, 0}, {22, 22}, Color(1, 1, 1, 0.5f), 11);
    dotImage->raycastTarget = false;
    // A touch area larger than the dot, which is only 22 across. Dots repeat every 22 + 8 = 30
    // units, so areas 30 wide meet without overlapping.
    GameObject* dotButton =
        kit::Rect("btn", dotImage->gameObject(), kit::kCentre, {0, 0}, {30, 70});
    auto* hit = dotButton->AddComponent<Image>();
    // Invisible, but the button still needs a graphic to receive presses.
    hit->color = Color::clear();
    dotButton->AddComponent<Button>()->targetGraphic = hit;
    // Only a template, so it is switched off; copies have to be switched on.
    dotImage->gameObject()->SetActive(false);
    menu->dot = dotImage->gameObject();

    Button* confirm =
        kit::TextButton("confirm", c.canvas, kit::kTop, kit::Below(1710, 150), {640, 150},
                        Localization::Get("continue"), {theme.accent, theme.accentText, 56, 56},
                        kit::Bind(menu, &LevelMenu::continueLevel));
    // Kept so that the menu can change the words on the button after it is built.
    menu->confirmLabel = ButtonLabel(confirm);
    kit::PlaceLabel("KeysHint", c.canvas, "Swipe or Left/Right: pages    Enter: continue", 34,
                    theme.textMuted, kit::kTop, kit::Below(1850, 50), {1000, 50});
}

// ---------------------------------------------------------------- play

void BuildGameScene(Scene&) {
    Common c = BuildCommon("GameUI");
    const kit::Theme& theme = palette::kTheme;
    // MainScript sits on the controller, not on the canvas, and receives pointers to the board,
    // the templates, the labels and the panels as they are built below.
    auto* main = c.controller->AddComponent<MainScript>();
    main->fade = c.fade;
    kit::PauseOnFocusLoss::Add(c.controller);  // the countdown waits while the player is away
    // Made before the top bar because the bar's design takes a pointer to it; its panel is built
    // at the very end.
    auto* tutorial = c.controller->AddComponent<tovani::DotsTutorial>();
    main->tutorial = tutorial;

    kit::TopBarDesign barDesign;
    barDesign.title = Localization::Get("title");
    barDesign.sound = c.sound;
    barDesign.tutorial = tutorial;
    const kit::TopBar bar = kit::BuildTopBar(c.canvas, theme, barDesign);
    Localize(bar.title, "title");

    // The level name, clock, time and tip button share this line, so they all move with the height
    // of the top bar.
    const float row = bar.belowFirstRow + 90;
    main->lb_level = kit::PlaceLabel("lb_level", c.canvas, "", 50, theme.text, kit::kTop,
                                     kit::Below(row, 90, -330), {330, 90}, true);
    kit::Icon("clock", c.canvas, kit::kTop, kit::Below(row, 64, -80), 64, "clock", theme.textMuted)
        ->raycastTarget = false;
    // The starting text equals kStartTime; change both if the time for an attempt changes.
    main->timeTxt = kit::PlaceLabel("timeTxt", c.canvas, "120", 76, theme.accent, kit::kTop,
                                    kit::Below(row, 100, 40), {170, 100}, true);
    // Its click listener is added further down, beside the tip panel it opens.
    Button* tip = kit::IconButton("btnTip", c.canvas, kit::kTop, kit::Below(row, 110, 370), 110,
                                  "lightbulb", theme.card, palette::kTipText);
    main->btnTip = tip;
    // Anchored to the button's top right corner and pushed 14 units out. It lets presses through,
    // so touching the count also presses the button.
    Image* badge =
        kit::Panel("count", tip->gameObject(), {1, 1}, {14, 14}, {56, 56}, theme.accent, 28);
    badge->raycastTarget = false;
    main->tipCount = kit::PlaceLabel("Text", badge->gameObject(), "3", 36, theme.accentText,
                                     kit::kCentre, {0, 0}, {56, 56}, true);

    Text* ins = kit::PlaceLabel("lb_ins", c.canvas, "", 40, theme.textMuted, kit::kTop,
                                kit::Below(row + 120, 110), {1000, 110});
    ins->wrap = true;
    main->lb_ins = ins->gameObject();

    // The board: touch surface, level container and templates.
    Image* boardImage =
        kit::Panel("chessboard", c.canvas, kit::kTop, kit::Below(kBoardCentreFromTop, kBoardSize),
                   {kBoardSize, kBoardSize}, palette::kBoard, 48);
    GameObject* board = boardImage->gameObject();
    main->chessboard = board;
    // The component sits on the board image itself. The node, line and band images turn
    // raycastTarget off so that a press on top of them still lands on the board and reaches
    // OnPointerDown.
    auto* drag = board->AddComponent<DragDraw>();

    GameObject* white = GameObject::CreateUI("white", board);
    white->transform()->anchorMin = white->transform()->anchorMax = {0, 0};
    // With the pivot at the middle of the left edge, the band's position is its starting end:
    // widening it stretches it away from there, and rotating it swings it around that end.
    white->transform()->pivot = {0, 0.5f};
    white->transform()->sizeDelta = {0, kBandThickness};
    auto* band = white->AddComponent<Image>();
    band->color = palette::kRubberBand;
    band->raycastTarget = false;
    white->SetActive(false);
    drag->white = white;

    // A point of no size at the board's lower left corner, so positions of what it holds are
    // measured from that corner.
    GameObject* container = GameObject::CreateUI("container", board);
    container->transform()->anchorMin = container->transform()->anchorMax = {0, 0};
    container->transform()->pivot = {0, 0};
    container->transform()->sizeDelta = {0, 0};
    main->container = container;

    // The node template: an unpainted root that carries the position, a child "point" with the
    // circle and its VoltNode, and a child "Canvas" with the tip label, which comes later and so
    // is drawn over the circle.
    GameObject* nodeOri = GameObject::CreateUI("nodeOri", board);
    nodeOri->transform()->anchorMin = nodeOri->transform()->anchorMax = {0, 0};
    nodeOri->transform()->sizeDelta = {kNodeSize, kNodeSize};
    GameObject* point = GameObject::CreateUI("point", nodeOri);
    point->transform()->Stretch();
    auto* dotImg = point->AddComponent<Image>();
    dotImg->sprite = Sprite::MakeCircle();
    dotImg->color = palette::kNodeColours[0];
    dotImg->raycastTarget = false;
    point->AddComponent<VoltNode>();
    GameObject* nodeCanvas = GameObject::CreateUI("Canvas", nodeOri);
    nodeCanvas->transform()->Stretch();
    // Inside the node's circle, up to two lines of two step numbers.
    Text* tipLabel = kit::PlaceLabel("lb_tip", nodeCanvas, "", 34, palette::kBoard, kit::kCentre,
                                     {0, 0}, {66, 64}, true);
    // Lets a node the tip path leaves several times, with a label such as "1,4,9", shrink its text
    // from 34 down to 14 to stay within the box.
    tipLabel->resizeTextForBestFit = true;
    tipLabel->resizeTextMinSize = 14;
    tipLabel->resizeTextMaxSize = 34;
    // Off until a tip is shown, so a plain attempt gives nothing away.
    tipLabel->gameObject()->SetActive(false);
    nodeOri->SetActive(false);
    main->nodeOri = nodeOri;

    // The line template: a root without size that marks the place, and the bar "mc" centred on it.
    // VoltLink sits on the bar, next to the image it colours.
    GameObject* linkLine = GameObject::CreateUI("linkLine", board);
    linkLine->transform()->anchorMin = linkLine->transform()->anchorMax = {0, 0};
    linkLine->transform()->sizeDelta = {0, 0};
    GameObject* mc = GameObject::CreateUI("mc", linkLine);
    mc->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {100, kLineThickness});
    auto* lineImg = mc->AddComponent<Image>();
    lineImg->color = palette::kLinkColours[0];
    lineImg->raycastTarget = false;
    mc->AddComponent<VoltLink>();
    linkLine->SetActive(false);
    main->linkLine = linkLine;

    // Scene buttons.
    const float bottom = kBoardCentreFromTop + kBoardSize / 2 + 110;
    Ref<MainScript> ref = main;
    // The row's centre is 1010 + 510 + 110 = 1630 from the top. Three buttons 320 wide at -350, 0
    // and 350 leave 30 units between neighbours.
    Button* retry =
        KeyedButton("btnRetryB", c.canvas, kit::kTop, kit::Below(bottom, 130, -350), {320, 130},
                    "btnRetry", kit::Secondary(theme), kit::Bind(main, &MainScript::OnRetryClick));
    main->btnRetryB = retry;
    Button* levels = KeyedButton("btnMenu", c.canvas, kit::kTop, kit::Below(bottom, 130),
                                 {320, 130}, "btnMenu", kit::Secondary(theme), [ref] {
                                     if (MainScript* m = ref.get()) m->buttonHandler("btnMenu");
                                 });
    Button* title = KeyedButton("btnMain", c.canvas, kit::kTop, kit::Below(bottom, 130, 350),
                                {320, 130}, "btnMain", kit::Secondary(theme), [ref] {
                                    if (MainScript* m = ref.get()) m->buttonHandler("btnMain");
                                });
    // Listed from left to right, so the keys follow the order on the screen.
    kit::AddBarKeys(c.canvas, {retry, levels, title});  // Tab; the arrows pick nodes
    kit::PlaceLabel("KeysHint", c.canvas,
                    "Arrows, Enter: link    R: retry    T: tip    Escape: games", 34,
                    theme.textMuted, kit::kTop, kit::Below(bottom + 130, 50), {1000, 50});

    // The tip panel, above the screen until asked for.
    GameObject* tipRoot = kit::Rect("TipPanel", c.canvas, kit::kCentre, {0, kPanelHiddenY},
                                    {kBoardSize - 20, kBoardSize - 20});
    auto* tipPanel = tipRoot->AddComponent<TipPanel>();
    main->tipPanel = tipPanel;
    Image* tipCard = kit::Panel("Card", tipRoot, kit::kCentre, {0, 0},
                                {kBoardSize - 20, kBoardSize - 20}, theme.panel, 60);
    // The card catches presses, so a touch beside its buttons does not fall through to the board
    // beneath.
    tipCard->raycastTarget = true;
    kit::Icon("bulb", tipCard->gameObject(), kit::kTop, {0, -110}, 170, "lightbulb",
              palette::kTipText);
    tipPanel->tipTitle = kit::PlaceLabel("tipTitle", tipCard->gameObject(), "", 56, theme.text,
                                         kit::kTop, {0, -330}, {860, 170});
    tipPanel->tipTitle->wrap = true;
    tipPanel->lb_notip = kit::PlaceLabel("lb_notip", tipCard->gameObject(), "", 42,
                                         palette::kTipText, kit::kTop, {0, -540}, {860, 70});
    // Hidden at first; the panel holds the pointer and can switch it on.
    tipPanel->lb_notip->gameObject()->SetActive(false);
    tipPanel->btnYes =
        KeyedButton("btnYes", tipCard->gameObject(), kit::kTop, {-220, -740}, {400, 150}, "btnYes",
                    kit::Primary(theme), kit::Bind(tipPanel, &TipPanel::yesHandler));
    tipPanel->btnNo =
        KeyedButton("btnNo", tipCard->gameObject(), kit::kTop, {220, -740}, {400, 150}, "btnNo",
                    kit::Secondary(theme), kit::Bind(tipPanel, &TipPanel::noHandler));
    // Stays active out of sight: its countdown also refills the tips while it is closed.
    tip->onClick.AddListener([ref] {
        // MainScript and its tip panel are looked up at the time of the press. The click sound
        // comes after the checks, so a press that is refused because another layer has the input
        // stays silent.
        MainScript* m = ref.get();
        if (!m || !m->tipPanel || !m->Accepts(InputLayer::Board)) return;
        kit::Play(&tovani::SoundManagerMS::MakeClickSound);
        m->tipPanel->showTipPanel();
    });

    // The win panel, above the screen until the level is won.
    GameObject* winRoot = kit::Rect("PanelWin", c.canvas, kit::kCentre, {0, kPanelHiddenY},
                                    {kBoardSize - 20, kBoardSize - 20});
    auto* winPanel = winRoot->AddComponent<WinPanel>();
    main->winPanel = winPanel;
    Image* winCard = kit::Panel("Card", winRoot, kit::kCentre, {0, 0},
                                {kBoardSize - 20, kBoardSize - 20}, theme.panel, 60);
    winCard->raycastTarget = true;
    Text* winTitle = kit::PlaceLabel("winTitle", winCard->gameObject(), Localization::Get("win"),
                                     70, theme.win, kit::kTop, {0, -90}, {800, 110}, true);
    Localize(winTitle, "win");
    // One row for each result StarsFor can give, 0 to 3, all in the same place and all off. A win
    // with two stars needs only "star2" switched on. Switching on a second row would draw it over
    // the first.
    for (int k = 0; k <= 3; ++k)
        StarRow("star" + std::to_string(k), winCard->gameObject(), kit::kTop, {0, -260}, 150, k)
            ->SetActive(false);
    winPanel->timeLeft = kit::PlaceLabel("timeLeft", winCard->gameObject(), "", 48, theme.text,
                                         kit::kTop, {0, -490}, {800, 80});
    // Both buttons are built without words or a localizer, so their labels have to be filled in
    // before the panel is shown.
    kit::TextButton("btnRetry", winCard->gameObject(), kit::kTop, {-220, -740}, {400, 150}, "",
                    kit::Secondary(theme), kit::Bind(winPanel, &WinPanel::OnRetryEventHandler));
    kit::TextButton("btnConti", winCard->gameObject(), kit::kTop, {220, -740}, {400, 150}, "",
                    kit::Primary(theme), kit::Bind(winPanel, &WinPanel::OnContinueEventHandler));
    // Inactive as well as out of sight, unlike the tip panel: it has nothing to do before a win,
    // so it has to be activated as well as moved.
    winRoot->SetActive(false);

    // The time-out popup.
    kit::PanelDesign over;
    over.name = "PanelGameOver";
    over.icon = "clock";
    over.title = Localization::Get("timeUp");
    over.titleColor = theme.lose;
    over.buttons = {{"OnRetryClickGameOver", Localization::Get("btnRetry"),
                     kit::Bind(main, &MainScript::OnRetryClickGameOver), true},
                    {"btnMenu", Localization::Get("btnMenu"), [ref] {
                         if (MainScript* m = ref.get()) m->buttonHandler("btnMenu");
                     }}};
    // MainScript keeps only the panel object from the result, which is enough to show or hide it;
    // the buttons already carry their callbacks.
    main->gameOverPanel = kit::BuildResultPanel(c.canvas, theme, over).panel;

    // Gives the tutorial component made at the start its panel, with this game's help in this
    // game's colours. The top bar already points to the same component.
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), palette::kTheme));
}

}  // namespace energylink
