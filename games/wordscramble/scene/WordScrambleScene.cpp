/*
 * Builds the whole scene in code: a canvas, a switched-off holder of prefabs, the GameManager, the
 * screen controller with its five screens, and the bar and panels around them.
 * BuildWordScrambleScene first makes empty screens, then passes them to the Build functions, which
 * add the widgets and store them in the public fields the screens work with. The manager has to
 * exist with its lists loaded before the main screen is filled, since the daily icon is read at
 * that moment. Objects created later under the same parent are drawn on top, so the order of
 * creation is also the order of layers.
 */
#include "games/wordscramble/scene/WordScrambleScene.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "games/wordscramble/Game.h"
#include "games/wordscramble/scene/GameManager.h"
#include "games/wordscramble/scene/WordGameScreens.h"
#include "games/wordscramble/scene/WordScramblePalette.h"
#include "kit/Chrome.h"
#include "kit/ConfirmPanel.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "uifw/ProgressRingBuilder.h"

namespace Hexloom::WordGame {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

// Layout, in canvas units from the screen's top edge.
constexpr float kBarHeight = 220;
// The header spans 250 to 360, so a list starting at 390 leaves a gap of 30. Positions under kTop
// go through Below, which is given the distance from the top to the widget's centre, not to its
// upper edge, followed by its height.
constexpr float kHeaderTop = 250;  // the back button and title row of a screen
constexpr float kHeaderHeight = 110;
constexpr float kListTop = 390;  // where a scrolled list starts
constexpr float kScreenWidth = 1080;
constexpr float kContentWidth = 940;
constexpr float kBoardSize = 820;
constexpr float kBoardTop = 870;
constexpr float kWordGridTop = 450;
constexpr float kWordGridHeight = 300;
constexpr float kTileDesignSize = 100;  // letter tiles are made this size and scaled
constexpr float kSlideMs = 350;
constexpr float kRingThickness = 0.2f;  // of the progress ring, as a share of its radius

// T is deduced from both arguments, so the handler must be declared in the target's own class: one
// inherited from a base would deduce a different T and not compile. It must also take no arguments
// and return void.
template <class T>
std::function<void()> Call(T* target, void (T::*handler)()) {
    return kit::Bind(target, handler);
}

// Raycasts are off unless asked for, so icons and other decoration do not catch presses meant for
// the button or board beneath them. Faces of buttons, the letter board and the overlay's dimmer
// pass true.
Image* Plain(GameObject* g, Color color, SpritePtr sprite = nullptr, bool raycast = false) {
    auto* image = g->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = raycast;
    return image;
}

// The name becomes the GameObject's name, by which BuildGame later finds the "Title" label. The
// Text is returned so that a caller can keep it, or reach its object to hide it.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size,
            Color color, Vector2 anchor, Vector2 pos, Vector2 box, bool bold = false,
            TextAnchor align = TextAnchor::MiddleCenter) {
    return kit::PlaceLabel(name, parent, text, size, color, anchor, pos, box, bold, align);
}

// Makes an empty screen that fills the canvas and registers it with the controller under its id.
// Its widget fields stay unset until the matching Build function has run, so nothing may show the
// screen before then.
template <class S>
S* MakeScreen(const std::string& id, GameObject* canvas, UIScreenController* controller) {
    GameObject* g = GameObject::CreateUI(id, canvas);
    g->transform()->Stretch();
    auto* screen = g->AddComponent<S>();
    screen->id = id;
    controller->uiScreens.push_back(screen);
    kit::AddFocusScope(g);  // the screen on show takes the keys
    return screen;
}

// A screen's header: the back button (named after its handler) and a title.
template <class S>
Text* Header(S* screen, const std::string& title) {
    GameObject* g = screen->gameObject();
    // Anchored to the top left corner, where y grows upwards, hence the minus sign. S must declare
    // OnBackClicked itself for Call to accept it.
    kit::IconButton("OnBackClicked", g, {0, 1}, {40, -kHeaderTop}, kHeaderHeight, "arrow_left",
                    palette::kSurfaceHigh, palette::kText, Call(screen, &S::OnBackClicked));
    // The title's box is 760 wide on a 1080 screen, which leaves 160 on either side. The back
    // button takes 40 to 150 of that, so a long title does not run under it.
    return Label("Title", g, title, 60, palette::kText, kTop,
                 Below(kHeaderTop + kHeaderHeight / 2, kHeaderHeight), {760, kHeaderHeight}, true);
}

// A vertical scroll view below the header; returns its content.
GameObject* ScrollList(GameObject* screen, const std::string& contentName) {
    // The view is 1530 high and 765 is half of that, so it reaches from 390 to 1920. Changing the
    // height means changing both numbers.
    GameObject* view =
        kit::Rect("ListView", screen, kTop, Below(kListTop + 765, 1530), {kScreenWidth, 1530});
    Plain(view, Color::clear(), nullptr, true);  // takes drags between the items
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = GameObject::CreateUI(contentName, view);
    // The content is as wide as the view and hangs from its top edge. With the pivot at the top,
    // added height extends downwards and the first item stays in place. The height is 0 here and
    // has to be set to suit the items before there is anything to scroll.
    Transform* t = content->transform();
    t->anchorMin = {0, 1};
    t->anchorMax = {1, 1};
    t->pivot = {0.5f, 1};
    t->anchoredPosition = {0, 0};
    t->sizeDelta = {0, 0};
    scroll->content = content;
    return content;
}

// Switching off the holder keeps the templates beneath it from being drawn or updated. The
// templates' own active flags are untouched, so a copy placed under an active parent shows without
// being switched on.
GameObject* Prefabs(GameObject* canvas) {
    GameObject* holder = GameObject::CreateUI("Prefabs", canvas);
    holder->SetActive(false);
    return holder;
}

// ------------------------------------------------------------------ prefabs

GameObject* LetterTilePrefab(GameObject* prefabs) {
    // The corner radius and the letter size are chosen for the design size of 100 and scale along
    // with the tile: in a slot of 72 the scale is 0.72, and the 64 unit letter comes out at about
    // 46.
    GameObject* g = GameObject::CreateUI("LetterTile", prefabs);
    g->transform()->sizeDelta = {kTileDesignSize, kTileDesignSize};
    auto* tile = g->AddComponent<LetterTile>();
    Image* bg = Plain(g, palette::kTileNormal, Sprite::Rounded(18), true);
    Text* letter = kit::FillLabel(g, "A", 64, palette::kLetterNormal);
    letter->bold = true;
    letter->wrap = false;
    tile->backgroundImage = bg;
    tile->letterText = letter;
    tile->backgroundNormalColor = palette::kTileNormal;
    tile->backgroundSelectedColor = palette::kTileSelected;
    tile->letterNormalColor = palette::kLetterNormal;
    tile->letterSelectedColor = palette::kLetterSelected;
    // The normal sprite is the one the face already wears, so a deselected tile gets back exactly
    // its first look. The selected sprite has rounder corners, 30 against 18, so selection shows
    // in shape as well as colour.
    tile->normalSprite = bg->sprite;
    tile->selectedSprite = Sprite::Rounded(30);
    return g;
}

GameObject* SlotPrefab(GameObject* prefabs) {
    GameObject* g = GameObject::CreateUI("slot", prefabs);
    // The same 72 as WordGrid's default tileSize, its largest slot. The grid may use smaller
    // slots, so this is a starting size and not a fixed one.
    g->transform()->sizeDelta = {72, 72};
    Plain(g, palette::kSlot, Sprite::Rounded(14));
    return g;
}

GameObject* LineSegmentPrefab(GameObject* prefabs) {
    GameObject* g = GameObject::CreateUI("lineSegment", prefabs);
    // The corner radius of 22 is half the height of 44, which gives the segment half-round ends.
    // It takes no raycasts, because it lies above the tiles and would otherwise catch the drag
    // that is drawing it.
    g->transform()->sizeDelta = {100, 44};
    Plain(g, palette::kLine, Sprite::Rounded(22));
    return g;
}

GameObject* LineEndPrefab(GameObject* prefabs) {
    GameObject* g = GameObject::CreateUI("lineEndCap", prefabs);
    // Wider than the 44 unit segment, so the circle stands out 13 units on either side of the
    // line.
    g->transform()->sizeDelta = {70, 70};
    Plain(g, palette::kLine, Sprite::MakeCircle());
    return g;
}

// The height comes from the screen's itemHeight, so the row is as tall as the spacing the list is
// laid out with. Text and icon are left empty here because they differ from row to row.
GameObject* CategoryItemPrefab(GameObject* prefabs, float height) {
    GameObject* g = GameObject::CreateUI("CategoryListItem", prefabs);
    g->transform()->sizeDelta = {kContentWidth, height};
    auto* item = g->AddComponent<CategoryListItem>();
    Image* face = Plain(g, palette::kSurfaceHigh, Sprite::Rounded(34), true);
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = face;
    // The listener holds a Ref and looks it up at the click, so a click that finds no item does
    // nothing instead of calling through a dangling pointer.
    Ref<CategoryListItem> ref = item;
    button->onClick.AddListener([ref] {
        if (CategoryListItem* i = ref.get()) i->OnClick();
    });
    // The icon covers 30 to 140 from the left, and both texts start at 170. The category name ends
    // at 790, short of the check mark, which starts at 830 in a row 940 wide.
    GameObject* icon = kit::Rect("iconImage", g, {0, 0.5f}, {30, 0}, {110, 110});
    item->iconImage = Plain(icon, Color::white());
    item->categoryText = Label("categoryText", g, "", 50, palette::kText, {0, 1}, {170, -22},
                               {620, 62}, true, TextAnchor::MiddleLeft);
    item->infoText = Label("infoText", g, "", 34, palette::kTextMuted, {0, 0}, {170, 22}, {680, 50},
                           false, TextAnchor::MiddleLeft);
    item->completedImage =
        kit::Icon("completedImage", g, {1, 0.5f}, {-34, 0}, 76, "check", palette::kSuccess)
            ->gameObject();
    return g;
}

GameObject* LevelItemPrefab(GameObject* prefabs, float height) {
    GameObject* g = GameObject::CreateUI("LevelListItem", prefabs);
    g->transform()->sizeDelta = {kContentWidth, height};
    auto* item = g->AddComponent<LevelListItem>();
    Image* face = Plain(g, palette::kSurfaceHigh, Sprite::Rounded(30), true);
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = face;
    Ref<LevelListItem> ref = item;
    button->onClick.AddListener([ref] {
        if (LevelListItem* i = ref.get()) i->OnClick();
    });
    // The same Image is the button's target graphic, so a colour set through backgroundImage and
    // the button's own press feedback act on one face.
    item->backgroundImage = face;
    GameObject* icon = kit::Rect("iconImage", g, {0, 0.5f}, {30, 0}, {90, 90});
    item->iconImage = Plain(icon, Color::white());
    item->levelText = Label("levelText", g, "", 46, palette::kText, {0, 0.5f}, {150, 0}, {640, 70},
                            true, TextAnchor::MiddleLeft);
    item->completedImage =
        kit::Icon("completedImage", g, {1, 0.5f}, {-34, 0}, 70, "check", palette::kSuccess)
            ->gameObject();
    // Lock and check mark share the same place at the right edge and both start active. Whatever
    // fills a row must set both, or a pooled row could show one over the other or keep the mark of
    // its previous level.
    item->lockedImage =
        kit::Icon("lockedImage", g, {1, 0.5f}, {-34, 0}, 64, "lock", palette::kLocked)
            ->gameObject();
    return g;
}

// ------------------------------------------------------------------ ring

ProgressRing* MakeRing(GameObject* parent, Vector2 pos, float size) {
    GameObject* g = kit::Rect("progressRing", parent, kTop, pos, {size, size});
    // The thickness is a share of the radius: a ring of 480 has a radius of 240, so 0.2 gives a
    // band 48 units wide.
    ProgressRing* ring = tovani::uifw::BuildProgressRing(g, size, kRingThickness,
                                                         palette::kRingTrack, palette::kAccent);
    // The percentage sits 16 above the centre and the caption 70 below it, so that the two lines
    // together look centred in the ring. The label is handed to the ring, since its text changes
    // with the progress.
    ring->percentText = Label("percentText", g, "0%", 104, palette::kText, {0.5f, 0.5f}, {0, 16},
                              {size, 130}, true);
    Label("CompletedCaption", g, "COMPLETED", 34, palette::kTextMuted, {0.5f, 0.5f}, {0, -70},
          {size, 50});
    return ring;
}

// ------------------------------------------------------------------ screens

void BuildMain(UIScreenMain* screen, GameManager* gm) {
    GameObject* g = screen->gameObject();
    // The ring reaches from 300 to 780. Below it come the play button from 885 to 1115, the
    // categories button from 1165 to 1315, the daily button from 1335 to 1525 and the hints line
    // from 1610 to 1670.
    screen->progressRing = MakeRing(g, Below(300 + 240, 480), 480);

    // The big button: what to play next.
    Button* play = kit::TextButton("OnContinueButtonClicked", g, kTop, Below(1000, 230),
                                   {kContentWidth, 230}, "", kit::Primary(palette::kTheme),
                                   Call(screen, &UIScreenMain::OnContinueButtonClicked));
    GameObject* p = play->gameObject();
    GameObject* icon = kit::Rect("continueBtnImage", p, {0, 0.5f}, {40, 0}, {150, 150});
    screen->continueBtnImage = Plain(icon, Color::white());
    // Shifted 80 to the right to make room for the icon: the icon ends at 190, and this 680 wide
    // box, centred at 550 instead of 470, starts at 210.
    screen->continueBtnTopText = Label("continueBtnTopText", p, "PLAY", 76, palette::kAccentText,
                                       {0.5f, 1}, {80, -34}, {680, 96}, true);
    screen->continueBtnBottomText = Label("continueBtnBottomText", p, "", 40, palette::kAccentText,
                                          {0.5f, 0}, {80, 36}, {680, 60});

    kit::TextButton("OnCategoryButtonClicked", g, kTop, Below(1240, 150), {kContentWidth, 150},
                    "CATEGORIES", kit::Secondary(palette::kTheme),
                    Call(screen, &UIScreenMain::OnCategoryButtonClicked));

    // The daily puzzle.
    Button* daily = kit::TextButton("DailyPuzzleButton", g, kTop, Below(1430, 190),
                                    {kContentWidth, 190}, "", kit::Secondary(palette::kTheme));
    GameObject* d = daily->gameObject();
    // The daily button is made without a handler because its target, this component, is added to
    // the button's own object and so cannot exist before it. The listener is attached afterwards.
    auto* dailyButton = d->AddComponent<DailyPuzzleButton>();
    dailyButton->button = daily;
    daily->onClick.AddListener([ref = Ref<DailyPuzzleButton>(dailyButton)] {
        if (DailyPuzzleButton* b = ref.get()) b->OnClick();
    });
    GameObject* dailyIcon = kit::Rect("dailyIcon", d, {0, 0.5f}, {40, 0}, {120, 120});
    // The sprite is copied once, at build time. If the lists were loaded after this, the picture
    // would stay empty.
    Plain(dailyIcon, Color::white(), gm->dailyPuzzleIcon);
    // Title and caption start after the icon; the countdown sits at the right of the caption.
    Label("DailyTitle", d, "DAILY PUZZLE", 52, palette::kText, {0, 1}, {200, -28}, {620, 70}, true,
          TextAnchor::MiddleLeft);
    // The caption covers 200 to 640 from the left, and the countdown, 260 wide and 40 in from the
    // right of a 940 button, starts at 640. The two just meet, so widening either makes them
    // overlap.
    dailyButton->captionText =
        Label("captionText", d, "PLAY TODAY'S PUZZLE", 34, palette::kTextMuted, {0, 0}, {200, 30},
              {440, 50}, false, TextAnchor::MiddleLeft);
    GameObject* countdown = kit::Rect("countdownText", d, {1, 0}, {-40, 24}, {260, 62});
    dailyButton->countdownText = countdown;
    dailyButton->countdownLabel =
        kit::FillLabel(countdown, "", 46, palette::kAccent, TextAnchor::MiddleRight);
    dailyButton->countdownLabel->bold = true;
    // Hidden to match the caption set above, which belongs to the state where a puzzle can be
    // played.
    countdown->SetActive(false);

    screen->hintsText = Label("hintsText", g, "", 40, palette::kTextMuted, kTop, Below(1640, 60),
                              {kContentWidth, 60});
}

void BuildCategories(UIScreenCategories* screen, GameObject* prefabs) {
    Header(screen, "CATEGORIES");
    screen->categoriesListContainer = ScrollList(screen->gameObject(), "categoriesListContainer");
    screen->categoryListItemPrefab = CategoryItemPrefab(prefabs, screen->itemHeight);
    // A child of the screen and not of the list's content, so it neither scrolls nor gets clipped
    // by the list's mask. It starts hidden and is meant for the case where no category could be
    // read.
    GameObject* empty =
        Label("emptyListText", screen->gameObject(), "No categories could be loaded.", 44,
              palette::kTextMuted, kTop, Below(kListTop + 200, 120), {kContentWidth, 120})
            ->gameObject();
    empty->SetActive(false);
    screen->emptyListText = empty;
}

void BuildLevels(UIScreenCategoryLevels* screen, GameObject* prefabs) {
    // The title is empty and its label kept, because it depends on the category being shown; the
    // categories screen has a fixed title and drops the label.
    screen->titleText = Header(screen, "");
    screen->levelListContainer = ScrollList(screen->gameObject(), "levelListContainer");
    screen->levelListItemPrefab = LevelItemPrefab(prefabs, screen->itemHeight);
}

void BuildGame(UIScreenGame* screen, GameManager* gm, GameObject* prefabs) {
    GameObject* g = screen->gameObject();
    Header(screen, "");
    // The header row: the category's icon and name, and the restart button.
    GameObject* title = g->FindChild("Title");
    // Header is called here for its back button. Its title would lie in the same row as the
    // category's icon and name, so it is found by the name Header gave it and switched off.
    if (title) title->SetActive(false);
    GameObject* icon = kit::Rect("iconImage", g, kTop, Below(kHeaderTop + 55, 90, -250), {90, 90});
    screen->iconImage = Plain(icon, Color::white());
    screen->categoryText = Label("categoryText", g, "", 56, palette::kText, kTop,
                                 Below(kHeaderTop + 55, 90, 50), {560, 90}, true);
    kit::IconButton("RestartBoard", g, {1, 1}, {-40, -kHeaderTop}, kHeaderHeight, "restart",
                    palette::kSurfaceHigh, palette::kText,
                    Call(screen, &UIScreenGame::AskRestartBoard));
    screen->levelText = Label("levelText", g, "", 38, palette::kTextMuted, kTop,
                              Below(kHeaderTop + kHeaderHeight + 45, 60), {kContentWidth, 60});

    // The word grid: rows of slots, centred.
    GameObject* gridArea =
        kit::Rect("wordGrid", g, kTop, Below(kWordGridTop + kWordGridHeight / 2, kWordGridHeight),
                  {1000, kWordGridHeight});
    auto* grid = gridArea->AddComponent<WordGrid>();
    GameObject* rows = GameObject::CreateUI("tileContainer", gridArea);
    rows->transform()->Stretch();
    // Without forced expansion the rows keep their own size and stand together in the middle; with
    // it they would be spread over the full 300 units of the area.
    auto* column = rows->AddComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::MiddleCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    grid->tileContainer = rows;
    grid->tilePrefab = SlotPrefab(prefabs);

    screen->selectedWordText =
        Label("selectedWordText", g, "", 78, palette::kAccent, kTop,
              Below(kWordGridTop + kWordGridHeight + 70, 110), {kContentWidth, 110}, true);

    // The letter board takes the drags; tiles sit in its grid, the line above them.
    GameObject* boardObject =
        kit::Rect("letterBoard", g, kTop, Below(kBoardTop + kBoardSize / 2, kBoardSize),
                  {kBoardSize, kBoardSize});
    // The board's face takes raycasts itself, so a drag also registers in the gaps between tiles
    // and in the margin around them.
    Plain(boardObject, palette::kSurface, Sprite::Rounded(40), true);
    auto* board = boardObject->AddComponent<LetterBoard>();
    GameObject* tiles = GameObject::CreateUI("letterTileContainer", boardObject);
    // The inset leaves 820 - 48 = 772 units for the tiles, while the line container below covers
    // the full 820. Both share a centre, so points measured from the centre agree, but points
    // measured from a corner differ by 24.
    tiles->transform()->Stretch(24, 24, 24, 24);
    tiles->AddComponent<GridLayoutGroup>();
    GameObject* line = GameObject::CreateUI("lineContainer", boardObject);
    line->transform()->Stretch();
    board->letterTileContainer = tiles;
    board->lineContainer = line;
    board->lineSegmentPrefab = LineSegmentPrefab(prefabs);
    board->lineEndPrefab = LineEndPrefab(prefabs);
    // Found by walking up to the topmost ancestor, which works because the screen already hangs
    // under the canvas by now.
    board->uiCanvas = g->transform()->root()->gameObject();
    screen->letterBoard = board;

    // The press goes straight to the manager and not through the screen. The count in the caption
    // is a placeholder until the label kept below is given the real number.
    Button* hint = kit::TextButton(
        "DisplayNextHint", g, kTop, Below(kBoardTop + kBoardSize + 90, 120), {560, 120}, "HINT (0)",
        kit::Primary(palette::kTheme), Call(gm, &GameManager::DisplayNextHint));
    screen->hintButton = hint;
    screen->hintBtnText = hint->gameObject()->GetComponentInChildren<Text>();
    if (Text* t = screen->hintBtnText.get()) t->gameObject()->name = "hintBtnText";

    // Flying letters pass over everything on the game screen.
    GameObject* over = GameObject::CreateUI("animationContainer", g);
    over->transform()->Stretch();
    grid->animationContainer = over;

    // The manager gets both halves of the board. The game screen keeps the letter board but has no
    // field for the word grid, so the manager's pointer is the one that leads to it.
    gm->letterBoard = board;
    gm->wordGrid = grid;
}

void BuildComplete(UIScreenCompleteOverlay* screen) {
    GameObject* g = screen->gameObject();
    Plain(g, palette::kTheme.dimmer, nullptr, true);  // takes every press beneath it
    Image* card = kit::Panel("Card", g, {0.5f, 0.5f}, {0, 60}, {820, 760}, palette::kSurface, 48);
    GameObject* c = card->gameObject();
    Label("CompleteTitle", c, "LEVEL COMPLETE!", 66, palette::kSuccess, kTop, Below(90, 100),
          {760, 100}, true);
    GameObject* icon = kit::Rect("categoryIconImage", c, kTop, Below(300, 220), {220, 220});
    screen->categoryIconImage = Plain(icon, Color::white());
    screen->categoryNameText =
        Label("categoryNameText", c, "", 58, palette::kText, kTop, Below(480, 80), {760, 80}, true);
    // Name, level and hint lines are stacked at 480, 560 and 665, and the last one ends at 707
    // inside a card 760 high. A further line would need a taller card.
    screen->categoryLevelText =
        Label("categoryLevelText", c, "", 44, palette::kTextMuted, kTop, Below(560, 64), {760, 64});
    GameObject* plus = Label("plusOneHintText", c, "+1 HINT", 60, palette::kAccent, kTop,
                             Below(665, 84), {760, 84}, true)
                           ->gameObject();
    // Starts hidden, since the line applies just to a level that earned a hint, which the screen
    // learns from the data it is shown with.
    plus->SetActive(false);
    screen->plusOneHintText = plus;
}

}  // namespace

void BuildWordScrambleScene(Scene&) {
    const kit::Theme theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme, "WordGameCanvas", false);
    GameObject* prefabs = Prefabs(canvas);

    // The controller first: its Start reads the lists and the save before any screen shows.
    const auto controllerObject =
        kit::PlaceGameController<GameManager, tovani::ScrambleTutorial>("GameManager");
    GameManager* gm = controllerObject.game;
    tovani::ScrambleTutorial* tutorial = controllerObject.help;
    // One tile prefab goes to the manager rather than to the board or the grid, because both draw
    // their letter tiles from the manager's shared pool.
    gm->letterTilePrefab = LetterTilePrefab(prefabs);
    gm->startingHints = 3;
    // Read now, so that the screens built below can show the icons the lists name.
    gm->LoadLists();

    GameObject* screensObject = GameObject::Create("UIScreenController");
    auto* controller = screensObject->AddComponent<UIScreenController>();
    controller->animationSpeed = kSlideMs;

    auto* main = MakeScreen<UIScreenMain>("main", canvas, controller);
    auto* categories = MakeScreen<UIScreenCategories>("categories", canvas, controller);
    auto* levels = MakeScreen<UIScreenCategoryLevels>("category_levels", canvas, controller);
    auto* game = MakeScreen<UIScreenGame>("game", canvas, controller);
    // On the board the arrows move the letter cursor; Tab reaches the buttons.
    if (auto* keys = game->GetComponent<engine::FocusScope>()) {
        keys->modal = false;
        keys->leftRightMoveFocus = false;
        keys->upDownMoveFocus = false;
    }

    kit::TopBarDesign bar;
    bar.title = "WORD SCRAMBLE";
    bar.height = kBarHeight;
    bar.titleSize = 58;
    const kit::TopBar top = kit::BuildSoundTopBar(canvas, theme, bar, tutorial);
    // The title shares the bar with two round buttons on the right: centre it in the room
    // left of them.
    if (top.title) top.title->transform()->anchoredPosition.x -= 100;

    // Created after the top bar on purpose: the bar is drawn over the four screens made before it,
    // while the overlay's dimmer covers the bar too.
    auto* complete = MakeScreen<UIScreenCompleteOverlay>("complete", canvas, controller);

    // Filling the screens adds children inside them and so leaves their layering on the canvas as
    // it is.
    BuildMain(main, gm);
    BuildCategories(categories, prefabs);
    BuildLevels(levels, prefabs);
    BuildGame(game, gm, prefabs);
    BuildComplete(complete);
    // Built after the screens so that the question appears above them. The game screen gets this
    // panel and the help panel because its keys must rest while either is open.
    game->confirmPanel = kit::BuildConfirmPanel(canvas, theme);
    game->helpPanel = tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game()));
}

}  // namespace Hexloom::WordGame
