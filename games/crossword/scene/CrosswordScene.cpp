/*
 * Builds the crossword scene in code: the canvas, the controller object, the hidden templates,
 * three screens (main, sections, game) and the popup for a solved puzzle. BuildCrosswordScene
 * drives it all and hands nearly every object it makes to the CrosswordController through that
 * component's public Ref fields, so the helpers act mostly by filling in those fields. Order
 * matters: the section list must be loaded before the sections screen, whose scroll height is
 * worked out from it. Buttons reach the game in one of three ways: a handler bound to the
 * controller, a UIScreenButton naming a screen id, or a KeyboardButton registered with the
 * Keyboard. Sizes are in canvas units on a layout 1080 wide, with y going negative downwards from
 * a top anchor.
 */
#include "games/crossword/scene/CrosswordScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "games/crossword/rules/SectionList.h"
#include "games/crossword/scene/CrosswordController.h"
#include "games/crossword/scene/CrosswordPalette.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/PauseOnFocusLoss.h"
#include "kit/SoundManagerMS.h"
#include "kit/Widgets.h"
#include "uifw/ProgressRing.h"
#include "uifw/ProgressRingBuilder.h"

namespace crossword {

using namespace engine;
namespace kit = tovani::kit;
namespace pal = palette;

namespace {

using kit::kCentre;
using kit::kTop;
using kit::kTopLeft;
using kit::kTopRight;
// The game screen is stacked from these numbers, measured from the top. The bar ends at 170, the
// grid runs from 190 to 1190, the clue bar from 1222 to 1346 and the controls from 1362 to 1470,
// and the bottom area starts at 1490. Nothing computes one from another, so making one part taller
// means moving the ones below it by hand.
constexpr float kBarHeight = 170;
constexpr float kGridSide = 1000;
constexpr float kGridTop = 190;
constexpr float kGridSpacing = 4;
constexpr float kClueBarTop = 1222;
constexpr float kClueBarHeight = 124;
constexpr float kControlsTop = 1362;
constexpr float kControlsHeight = 108;
constexpr float kBottomTop = 1490;
// Height of one section card. It has to hold the header and two rows of level buttons: the button
// area starts 130 down and is 2 * 250 + 24 = 524 high, so it ends at 654 and leaves 46 at the
// bottom.
constexpr float kSectionCard{700};
constexpr float kLevelButton = 250;
constexpr float kLevelGap = 24;

// Shortens the button styles used in this scene. The last value is fixed at 28, so buttons styled
// through here differ only in face colour, text colour and font size.
kit::ButtonStyle Style(Color face, Color text, int size = 40) {
    return kit::ButtonStyle{face, text, size, 28};
}

// The new object fills its parent with no margins, so its size follows the parent's rather than
// any number here.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch();
    return g;
}

// The top bar of a screen: a title and, on the left, a back button.
Text* ScreenBar(GameObject* screen, const std::string& title, const std::string& backName,
                std::function<void()> onBack, UIScreenButton** screenButton = nullptr) {
    // The bar is a child of the screen, and the title is a direct child of the bar. BuildGame
    // relies on that nesting to find the bar again from the returned title.
    GameObject* bar =
        kit::Panel("Bar", screen, kTop, {0, 0}, {1080, kBarHeight}, pal::kBar, 0)->gameObject();
    Text* t =
        kit::PlaceLabel("Title", bar, title, 60, pal::kBarText, kCentre, {0, 0}, {700, 100}, true);
    Button* back = kit::IconButton(backName, bar, {0, 0.5f}, {40, 0}, 110, "arrow_left",
                                   Color::Hex(0x3A4560), pal::kBarText, std::move(onBack));
    // A caller that passes a pointer gets a UIScreenButton on the back button and must fill in its
    // target screen; the sections screen does this with an empty onBack. A caller that leaves it
    // null must supply onBack instead, or the button would have nothing to do.
    if (screenButton) *screenButton = back->gameObject()->AddComponent<UIScreenButton>();
    return t;
}

// The ring gets its label through percentText, so that link must be set for the number to follow
// the ring. The label is as wide as the ring itself and centred in it; "0%" is only the text it
// starts with.
ProgressRing* MakeRing(GameObject* parent, Vector2 pos, float size) {
    constexpr float kThickness = 0.16f;
    GameObject* g = GameObject::CreateUI("mainProgressRing", parent);
    g->transform()->Anchor(kTop, pos, {size, size});
    ProgressRing* ring = tovani::uifw::BuildProgressRing(g, size, kThickness,
                                                         Color::Hex(0xDCD6CA), pal::kAccent);
    Text* label =
        kit::PlaceLabel("percentText", g, "0%", 120, pal::kInk, kCentre, {0, 0}, {size, 170}, true);
    ring->percentText = label;
    return ring;
}

// The id is the name by which a UIScreenButton's screenIdToShow refers to a screen, so the strings
// used here and there must match exactly. Each screen is also added to the controller's uiScreens
// list, and gets a focus scope that BuildCrosswordScene later looks up on the main screen.
UIScreen* MakeScreen(GameObject* canvas, const std::string& id, UIScreenController* screens) {
    GameObject* g = Stretched("Screen_" + id, canvas);
    g->AddComponent<Image>()->color = pal::kBackground;
    auto* screen = g->AddComponent<UIScreen>();
    screen->id = id;
    screens->uiScreens.push_back(screen);
    // The screen on show takes the keys; in the game the arrows are the grid's.
    auto* keys = tovani::kit::AddFocusScope(g);
    // Only this id changes the scope; the other screens keep its default settings. Renaming the
    // game screen's id without changing this test would quietly give the arrow keys back to button
    // focus.
    if (id == "game") {
        keys->modal = false;
        keys->leftRightMoveFocus = false;
        keys->upDownMoveFocus = false;
    }
    return screen;
}

// ------------------------------------------------------------------ templates

GameObject* GridCellTemplate(GameObject* templates) {
    // The cell is built at 100 by 100, the same as the controller's default gridCellDesignSize,
    // and the font sizes and insets below are chosen for that size. Change them together.
    GameObject* g = GameObject::CreateUI("GridCell", templates);
    g->transform()->Anchor(kTopLeft, {0, 0}, {100, 100});
    auto* view = g->AddComponent<GridCell>();
    Image* bkg = g->AddComponent<Image>();
    bkg->color = pal::kCellNormal;
    Button* button = g->AddComponent<Button>();
    button->targetGraphic = bkg;
    view->bkgImage = bkg;
    view->button = button;
    GameObject* sel = Stretched("selectionMarker", g);
    auto* selImage = sel->AddComponent<Image>();
    // The marker starts fully clear, and the colour for a selected cell is kept apart in
    // selectionColor, so an unselected cell shows its plain background. Both markers turn off
    // raycastTarget because they cover the whole cell and the press belongs to the cell's button.
    selImage->color = Color::clear();
    selImage->raycastTarget = false;
    view->selectionColor = pal::kCellSelected;
    view->selectionMarker = sel;
    GameObject* block = Stretched("blockMarker", g);
    auto* blockImage = block->AddComponent<Image>();
    blockImage->color = pal::kCellBlock;
    blockImage->raycastTarget = false;
    // A cell starts as an ordinary letter square; the block cover stays off until the view turns
    // it on.
    block->SetActive(false);
    view->blockMarker = block;
    GameObject* num = GameObject::CreateUI("numberText", g);
    // The insets run left, bottom, right, top. In a 100-unit cell this leaves the clue number the
    // band from 2 to 50 below the top edge, while the letter is aligned to the bottom, which keeps
    // the two apart.
    num->transform()->Stretch(5, 50, 5, 2);
    Text* numText = num->AddComponent<Text>();
    numText->fontSize = 26;
    numText->alignment = TextAnchor::UpperLeft;
    numText->wrap = false;
    numText->bold = true;
    view->numberText = numText;
    GameObject* ch = GameObject::CreateUI("characterText", g);
    ch->transform()->Stretch(0, 0, 0, 8);
    Text* chText = ch->AddComponent<Text>();
    chText->fontSize = 60;
    chText->bold = true;
    chText->wrap = false;
    chText->alignment = TextAnchor::LowerCenter;
    view->characterText = chText;
    view->bkgNormalColor = pal::kCellNormal;
    view->bkgHighlightedColor = pal::kCellHighlighted;
    view->textNormalColor = pal::kTextNormal;
    view->textHighlightedColor = pal::kTextHighlighted;
    view->textIncorrectColor = pal::kTextIncorrect;
    return g;
}

GameObject* ClueRowTemplate(GameObject* templates) {
    GameObject* g = GameObject::CreateUI("ClueRow", templates);
    // The 72 matches the controller's default clueRowHeight, and the 1000 is the width of the clue
    // list: 1080 less 40 on each side.
    g->transform()->Anchor(kTopLeft, {0, 0}, {1000, 72});
    auto* row = g->AddComponent<ClueListItemUI>();
    Image* bkg = g->AddComponent<Image>();
    bkg->color = pal::kRowNormal;
    Button* button = g->AddComponent<Button>();
    button->targetGraphic = bkg;
    row->bkgImage = bkg;
    row->button = button;
    GameObject* num = GameObject::CreateUI("numberText", g);
    // The number column is anchored to the row's left edge and stretched over its full height, so
    // a sizeDelta height of 0 means "as tall as the row". It covers 16 to 106 from the left, and
    // the clue text starts at 110, just clear of it.
    num->transform()->anchorMin = {0, 0};
    num->transform()->anchorMax = {0, 1};
    num->transform()->pivot = {0, 0.5f};
    num->transform()->sizeDelta = {90, 0};
    num->transform()->anchoredPosition = {16, 0};
    Text* n = num->AddComponent<Text>();
    n->fontSize = 36;
    n->bold = true;
    n->alignment = TextAnchor::MiddleLeft;
    n->wrap = false;
    row->numberText = n;
    GameObject* clue = GameObject::CreateUI("clueText", g);
    clue->transform()->Stretch(110, 0, 16, 0);
    Text* c = clue->AddComponent<Text>();
    c->fontSize = 34;
    c->alignment = TextAnchor::MiddleLeft;
    row->clueText = c;
    // The row carries both colour pairs itself, so marking it selected needs no lookup in the
    // palette.
    row->normalBkgColor = pal::kRowNormal;
    row->selectedBkgColor = pal::kRowSelected;
    row->normalTextColor = pal::kRowText;
    row->selectedTextColor = pal::kRowSelectedText;
    return g;
}

GameObject* LevelButtonTemplate(GameObject* templates) {
    GameObject* g = GameObject::CreateUI("CrosswordButton", templates);
    g->transform()->Anchor(kTopLeft, {0, 0}, {kLevelButton, kLevelButton});
    auto* ui = g->AddComponent<CrosswordButtonUI>();
    Image* face = g->AddComponent<Image>();
    face->sprite = Sprite::Rounded(24);
    face->color = Color::Hex(0xEFEAE0);
    Button* button = g->AddComponent<Button>();
    button->targetGraphic = face;
    ui->button = button;
    GameObject* thumb = GameObject::CreateUI("thumbnail", g);
    // The thumbnail ends 18 + 164 = 182 below the top, leaving 68 of the button's 250 for the
    // level number and the time badge along the bottom edge.
    thumb->transform()->Anchor(kTop, {0, -18}, {164, 164});
    Image* t = thumb->AddComponent<Image>();
    t->raycastTarget = false;
    ui->thumbnail = t;
    Text* number = kit::PlaceLabel("levelNumberText", g, "1", 40, pal::kInk, {0, 0}, {18, 8},
                                   {90, 56}, true, TextAnchor::MiddleLeft);
    ui->levelNumberText = number;
    GameObject* time =
        kit::Panel("completeTimeContainer", g, {1, 0}, {-10, 10}, {140, 48}, pal::kTimeBadge, 20)
            ->gameObject();
    time->GetComponent<Image>()->raycastTarget = false;
    ui->completeTimeText = kit::PlaceLabel("completeTimeText", time, "", 30, Color::white(),
                                           kCentre, {0, 0}, {140, 48}, true);
    ui->completeTimeContainer = time;
    // The lock cover is stretched over the whole button, with the same corner rounding of 24 as
    // the face so that no corner shows past it. It takes no raycasts, so being locked does not by
    // itself stop a press: whoever handles the button has to check.
    GameObject* lock = Stretched("lockedIndicator", g);
    Image* veil = lock->AddComponent<Image>();
    veil->sprite = Sprite::Rounded(24);
    veil->color = Color(0.16f, 0.19f, 0.27f, 0.62f);
    veil->raycastTarget = false;
    kit::Icon("lockIcon", lock, kCentre, {0, 10}, 96, "lock", Color::white());
    ui->lockedIndicator = lock;
    return g;
}

GameObject* PageTemplate(GameObject* templates) {
    GameObject* g = Stretched("ButtonPage", templates);
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kLevelButton, kLevelButton};
    grid->spacing = {kLevelGap, kLevelGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns go with kButtonsPerPage being 6: a full page is two rows, 3 * 250 + 2 * 24 =
    // 798 wide and 524 high, exactly the size of the section's marker. A change to the page size
    // or the columns needs the marker and kSectionCard changed too.
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    return g;
}

GameObject* SectionTemplate(GameObject* templates) {
    GameObject* g = GameObject::CreateUI("SectionUI", templates);
    g->transform()->Anchor(kTop, {0, 0}, {1000, kSectionCard});
    auto* ui = g->AddComponent<SectionUI>();
    Image* card = g->AddComponent<Image>();
    card->sprite = Sprite::Rounded(36);
    card->color = pal::kCard;
    ui->headerText = kit::PlaceLabel("headerText", g, "", 54, pal::kInk, kTopLeft, {44, -28},
                                     {640, 80}, true, TextAnchor::MiddleLeft);
    ui->completedText = kit::PlaceLabel("completedText", g, "0 / 0", 44, pal::kAccent, kTopRight,
                                        {-44, -28}, {260, 80}, true, TextAnchor::MiddleRight);
    // Pages of level buttons belong inside this marker. Its mask clips whatever lies outside, so a
    // page sliding in or out does not run over the arrows or the card's edge.
    GameObject* marker =
        kit::Rect("buttonContainerMarker", g, kTop, {0, -130},
                  {3 * kLevelButton + 2 * kLevelGap, 2 * kLevelButton + kLevelGap});
    marker->AddComponent<RectMask2D>();
    ui->buttonContainerMarker = marker;
    // The arrows get no handler here because the template does not know which section a copy will
    // stand for; OnSectionArrowClicked needs that index, so the wiring is left until the panels
    // exist.
    ui->leftArrow = kit::IconButton("OnArrowClickedLeft", g, {0, 0.5f}, {12, -40}, 96, "arrow_left",
                                    Color::Hex(0xEFEAE0), pal::kInk);
    ui->rightArrow = kit::IconButton("OnArrowClickedRight", g, {1, 0.5f}, {-12, -40}, 96,
                                     "arrow_right", Color::Hex(0xEFEAE0), pal::kInk);
    return g;
}

// ------------------------------------------------------------------ screens

void BuildMain(UIScreen* screen, CrosswordController* ctl) {
    GameObject* g = screen->gameObject();
    ScreenBar(g, "CROSSWORD", "OnBackToMenuClicked",
              kit::Bind(ctl, &CrosswordController::OnBackToMenuClicked));
    kit::PlaceLabel("Caption", g, "PUZZLES SOLVED", 44, pal::kMuted, kTop, {0, -300}, {900, 70},
                    true);
    ctl->mainProgressRing = MakeRing(g, {0, -400}, 520);
    Button* cont = kit::TextButton("OnContinueButtonClicked", g, kTop, {0, -1080}, {640, 150},
                                   "CONTINUE", Style(pal::kAccent, pal::kAccentText, 52),
                                   kit::Bind(ctl, &CrosswordController::OnContinueButtonClicked));
    ctl->continueButton = cont->gameObject();
    Button* play = kit::TextButton("SectionsButton", g, kTop, {0, -1270}, {640, 150}, "PUZZLES",
                                   Style(pal::kBar, pal::kBarText, 52));
    // Moving to the puzzle list needs nothing from the game, so this button names the target
    // screen instead of calling the controller, unlike CONTINUE above it.
    auto* nav = play->gameObject()->AddComponent<UIScreenButton>();
    nav->screenIdToShow = "sections";
    // Two sentences that wrap inside the screen.
    kit::PlaceLabel("Hint", g,
                    "Tap a square, or press a letter or an arrow to start on the first clue, "
                    "then type. Arrow keys move and turn, Backspace erases, Ctrl+Z takes back a "
                    "letter (Ctrl+Y puts it again), Tab reaches the buttons, Escape leaves.",
                    34, pal::kMuted, kTop, {0, -1480}, {1000, 160})
        ->wrap = true;
}

void BuildSections(UIScreen* screen, CrosswordController* ctl) {
    GameObject* g = screen->gameObject();
    UIScreenButton* back = nullptr;
    // The empty handler is deliberate: the UIScreenButton returned through back does the
    // navigation.
    ScreenBar(g, "PUZZLES", "BackToMain", {}, &back);
    back->screenIdToShow = "main";
    back->isBackButton = true;
    GameObject* view = GameObject::CreateUI("SectionsView", g);
    view->transform()->Stretch(0, 0, 0, kBarHeight);
    // The image is invisible but spans the whole area, so the gaps between the cards also have a
    // graphic for a drag to land on.
    view->AddComponent<Image>()->color = Color::clear();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = GameObject::CreateUI("sectionContainer", view);
    Transform* t = content->transform();
    t->anchorMin = {0, 1};
    t->anchorMax = {1, 1};
    t->pivot = {0.5f, 1};
    t->anchoredPosition = {0, 0};
    const float count = static_cast<float>(ctl->sectionInfos.size());
    // This is the exact height the layout group below needs: 40 of padding at the top and bottom,
    // 700 for each card and 40 between cards. Three sections give 40 + 3 * 740 = 2260, and an
    // empty list gives 40. The height is set once, so sectionInfos must be filled before this
    // runs, and kSectionCard, spacing and padding must stay in step with it.
    t->sizeDelta = {0, 40 + count * (kSectionCard + 40)};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 40;
    layout->padding = {40, 40, 40, 40};
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    scroll->content = content;
    ctl->sectionContainer = content;
}

void BuildGame(UIScreen* screen, CrosswordController* ctl) {
    GameObject* g = screen->gameObject();
    ctl->gameTitleText =
        ScreenBar(g, "", "OnGameScreenBackButtonClicked",
                  kit::Bind(ctl, &CrosswordController::OnGameScreenBackButtonClicked));
    ctl->gameTitleText->fontSize = 48;
    // ScreenBar returns only the title, so the bar is reached as the title's parent in order to
    // add the clock and the timer to it.
    GameObject* bar = ctl->gameTitleText->transform()->parent()->gameObject();
    kit::Icon("clockIcon", bar, {1, 0.5f}, {-200, 0}, 50, "clock", pal::kBarText);
    ctl->timerText = kit::PlaceLabel("timerText", bar, "0:00", 50, pal::kBarText, {1, 0.5f},
                                     {-40, 0}, {150, 80}, true, TextAnchor::MiddleRight);

    // The grid over a dark frame: the gaps between cells read as grid lines.
    kit::Panel("GridFrame", g, kTop, {0, -kGridTop + 10}, {kGridSide + 20, kGridSide + 20},
               pal::kGridLines, 12);
    // The grid sits 10 inside the frame on every side: the frame spans 180 to 1200, the grid 190
    // to 1190. Only the spacing and the fixed-column rule are set here; the column count and cell
    // size are left open, as they depend on the puzzle.
    GameObject* grid = kit::Rect("gridCellParent", g, kTop, {0, -kGridTop}, {kGridSide, kGridSide});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->spacing = {kGridSpacing, kGridSpacing};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    ctl->gridCellParent = grid;

    // The selected-clue bar slides up inside a window of its own height.
    GameObject* window = kit::Rect("SelectedClueWindow", g, kTop, {0, -kClueBarTop},
                                   {kGridSide + 20, kClueBarHeight});
    window->AddComponent<RectMask2D>();
    GameObject* clueBar = kit::Panel("selectedClueContainer", window, {0.5f, 0}, {0, 0},
                                     {kGridSide + 20, kClueBarHeight}, pal::kAccent, 24)
                              ->gameObject();
    // With its pivot and anchor on the window's bottom edge, the bar fills the window at offset 0.
    // Moved down by its own height of 124 it lies wholly outside the mask and cannot be seen.
    clueBar->transform()->pivot = {0.5f, 0};
    ctl->selectedClueContainer = clueBar;
    kit::IconButton("OnSelectedClueArrowClickedLeft", clueBar, {0, 0.5f}, {12, 0}, 100,
                    "arrow_left", Color::Hex(0x2458C0), Color::white(),
                    kit::Bind(ctl, &CrosswordController::OnSelectedClueLeftClicked));
    kit::IconButton("OnSelectedClueArrowClickedRight", clueBar, {1, 0.5f}, {-12, 0}, 100,
                    "arrow_right", Color::Hex(0x2458C0), Color::white(),
                    kit::Bind(ctl, &CrosswordController::OnSelectedClueRightClicked));
    // The two arrows take 12 + 100 at each end of the 1020-wide bar, which leaves 796 between
    // them. The 780-wide text fits there with 8 to spare on each side.
    ctl->selectedClueText = kit::PlaceLabel("selectedClueText", clueBar, "", 40, Color::white(),
                                            kCentre, {0, 0}, {780, kClueBarHeight - 10}, true);

    // Control buttons.
    const kit::ButtonStyle control = Style(Color::Hex(0xFFFFFF), pal::kInk, 36);
    // The button has an empty caption because the icon placed on it stands in for one. The
    // controller keeps the icon and has a sprite name for each direction, so it can show which way
    // typing runs.
    Button* sw = kit::TextButton(
        "OnSwitchDirectionsButtonClicked", g, kTopLeft, {40, -kControlsTop}, {250, kControlsHeight},
        "", control, kit::Bind(ctl, &CrosswordController::OnSwitchDirectionsButtonClicked));
    ctl->switchDirectionIcon = kit::Icon("switchDirectionIcon", sw->gameObject(), kCentre, {0, 0},
                                         64, "arrow_down", pal::kAccent);
    kit::TextButton("OnClearButtonClicked", g, kTop, {-95, -kControlsTop}, {290, kControlsHeight},
                    "CLEAR", control, kit::Bind(ctl, &CrosswordController::OnClearButtonClicked));
    Button* inc =
        kit::TextButton("OnShowIncorrectButtonClicked", g, kTopRight, {-40, -kControlsTop},
                        {410, kControlsHeight}, "SHOW INCORRECT", control,
                        kit::Bind(ctl, &CrosswordController::OnShowIncorrectButtonClicked));
    ctl->showIncorrectButton = inc;
    // TextButton returns only the button, so its caption is fetched as the first Text among its
    // children. Adding another Text to this button could make the controller write to the wrong
    // one.
    ctl->showIncorrectButtonText = inc->gameObject()->GetComponentInChildren<Text>();

    // Clue lists, scrolled, below the controls.
    GameObject* list = GameObject::CreateUI("clueListContainer", g);
    list->transform()->Stretch(40, 20, 40, kBottomTop);
    list->AddComponent<Image>()->color = Color::Hex(0xFFFFFF);
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    ctl->clueListContainer = list;
    ctl->clueListScroll = scroll;
    GameObject* content = GameObject::CreateUI("clueListContent", list);
    content->transform()->anchorMin = {0, 1};
    content->transform()->anchorMax = {1, 1};
    content->transform()->pivot = {0.5f, 1};
    // The width of 0 means "as wide as the list", because the anchors stretch sideways. The 400 is
    // just a starting height: the real one depends on how many clues the puzzle has.
    content->transform()->sizeDelta = {0, 400};
    scroll->content = content;
    ctl->clueListContent = content;
    // Both headings are created at the same spot, and the two row parents get no position at all.
    // Stacking them belongs to the controller, which holds a reference to each along with the row,
    // heading and gap heights.
    auto heading = [&](const char* name, const char* text) {
        Text* t = kit::PlaceLabel(name, content, text, 38, pal::kAccent, kTopLeft, {20, 0},
                                  {600, ctl->clueHeadingHeight}, true, TextAnchor::MiddleLeft);
        return t->gameObject();
    };
    ctl->acrossHeading = heading("AcrossHeading", "ACROSS");
    ctl->acrossClueListParent = GameObject::CreateUI("acrossClueListParent", content);
    ctl->downHeading = heading("DownHeading", "DOWN");
    ctl->downClueListParent = GameObject::CreateUI("downClueListParent", content);

    // The on-screen keyboard covers the clue lists while a cell is selected.
    GameObject* kb = GameObject::CreateUI("keyboard", g);
    // The keyboard takes the full width and starts at the same 1490 as the clue lists, so it needs
    // no layout change to cover them.
    kb->transform()->Stretch(0, 0, 0, kBottomTop);
    kb->AddComponent<Image>()->color = pal::kKeyboardBack;
    auto* keyboard = kb->AddComponent<Keyboard>();
    ctl->keyboard = keyboard;
    const char* rows[3] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    constexpr float kKeyW = 96, kKeyH = 104, kGap = 10;
    constexpr float kWideKey = 150;
    // Closing the keyboard is a word on a strip of its own above the
    // letters: a cross beside Z and X read as one more letter.
    constexpr float kCloseTop = 10, kCloseH = 62, kRowsTop = kCloseTop + kCloseH + 12;
    Button* close = kit::TextButton("KeyClose", kb, kTopLeft, {1080 - 20 - 220, -kCloseTop},
                                    {220, kCloseH}, "DONE", Style(pal::kKeyDark, pal::kInk, 36));
    {
        // A key works through two links: the KeyboardButton points to its keyboard, and the
        // keyboard lists the button. Every key below sets both, and none passes a click handler.
        // The character field is set for letter keys only.
        auto* key = close->gameObject()->AddComponent<KeyboardButton>();
        key->keyId = Keyboard::KeyId::CloseKeyboard;
        key->keyboard = keyboard;
        keyboard->keyboardButtons.push_back(key);
    }
    for (int r = 0; r < 3; ++r) {
        const std::string letters = rows[r];
        // The last row shares its line with the wide backspace key, so that key and its gap count
        // towards the width being centred.
        const float extra = r == 2 ? kWideKey + kGap : 0;
        // The gap after the last key is taken off. The rows come to 10 * 106 - 10 = 1050, 9 * 106
        // - 10 = 944 and 7 * 106 - 10 + 160 = 892, so they start at x = 15, 68 and 94. More than
        // ten keys of this width would not fit into 1080.
        const float width = static_cast<float>(letters.size()) * (kKeyW + kGap) - kGap + extra;
        float x = (1080 - width) / 2;
        const float y = -kRowsTop - r * (kKeyH + kGap);
        for (char ch : letters) {
            Button* b =
                kit::TextButton(std::string("Key") + ch, kb, kTopLeft, {x, y}, {kKeyW, kKeyH},
                                std::string(1, ch), Style(pal::kKey, pal::kInk, 50));
            auto* key = b->gameObject()->AddComponent<KeyboardButton>();
            key->keyId = Keyboard::KeyId::Character;
            key->character = ch;
            key->keyboard = keyboard;
            keyboard->keyboardButtons.push_back(key);
            x += kKeyW + kGap;
        }
        if (r == 2) {
            // The usual backspace key cap, not an arrow that reads as "move left".
            Button* back = kit::IconButton("KeyBackspace", kb, kTopLeft, {x, y}, kKeyH, "backspace",
                                           pal::kKeyDark, pal::kInk);
            // IconButton takes a single size and so makes a square; the width is set afterwards.
            // By now x is 94 + 7 * 106 = 836, and the key ends at 986, which leaves the same 94 on
            // the right as on the left.
            back->transform()->sizeDelta = {kWideKey, kKeyH};
            auto* key = back->gameObject()->AddComponent<KeyboardButton>();
            key->keyId = Keyboard::KeyId::Backspace;
            key->keyboard = keyboard;
            keyboard->keyboardButtons.push_back(key);
        }
    }
}

// A missing list is logged as an error and gives no sections, so the scene still opens, with an
// empty puzzle list. Problems found while parsing are only warnings, and whatever sections the
// parser returned are still used.
std::vector<SectionInfo> LoadSections() {
    std::optional<std::string> text = Resources::LoadText(kSectionListFile);
    if (!text) {
        Log::Error(std::string("[Crossword] the section list ") + kSectionListFile + " is missing");
        return {};
    }
    SectionList list = ParseSectionList(*text);
    for (const std::string& p : list.problems) Log::Warning(p);
    return list.sections;
}

}  // namespace

void BuildCrosswordScene(Scene&) {
    GameObject* canvas = tovani::kit::BuildGameCanvas(pal::kTheme, "CrosswordCanvas");

    // The controller lives on an object of its own outside the canvas, so showing or hiding a
    // screen does not switch off the component that runs the game.
    GameObject* root = GameObject::Create("CrosswordController");
    root->AddComponent<tovani::BackToStartMenu>();
    tovani::PlaceSoundManagerMS();
    auto* ctl = root->AddComponent<CrosswordController>();
    tovani::kit::PauseOnFocusLoss::Add(root);  // the puzzle's timer waits while the player is away
    ctl->sectionInfos = LoadSections();
    // A desktop has no touch keyboard, but the mouse must be enough to play:
    // the on-screen keyboard is always offered, and hardware keys work too.
    ctl->forceUseOnScreenKeyboard = true;

    // The templates are complete objects that the controller uses as prefabs. Their shared parent
    // is switched off once they are built, which keeps all of them off the screen with one call.
    GameObject* templates = GameObject::CreateUI("templates", canvas);
    ctl->gridCellPrefab = GridCellTemplate(templates);
    ctl->clueListItemPrefab = ClueRowTemplate(templates);
    ctl->crosswordButtonPrefab = LevelButtonTemplate(templates);
    ctl->buttonContainerPrefab = PageTemplate(templates);
    ctl->sectionUIPrefab = SectionTemplate(templates);
    templates->SetActive(false);

    GameObject* screensRoot = Stretched("Screens", canvas);
    auto* screens = screensRoot->AddComponent<UIScreenController>();
    // This screen is kept in a variable because its starting focus can be set only after BuildMain
    // has created the button it points to.
    UIScreen* mainScreen = MakeScreen(screensRoot, "main", screens);
    BuildMain(mainScreen, ctl);
    // The keys start on PUZZLES, not on the way out.
    if (GameObject* puzzles = mainScreen->gameObject()->FindChild("SectionsButton"))
        mainScreen->GetComponent<engine::FocusScope>()->first = {puzzles->GetComponent<Button>()};
    BuildSections(MakeScreen(screensRoot, "sections", screens), ctl);
    BuildGame(MakeScreen(screensRoot, "game", screens), ctl);

    kit::PanelDesign done;
    done.name = "completedPopup";
    done.icon = "trophy";
    done.title = "SOLVED!";
    done.titleColor = pal::kWin;
    done.note = "Best 0:00";
    // The one row here becomes panel.values[0] further down. Put another row in front of it and
    // the controller would write the finishing time into the wrong label. The times given here are
    // just starting text.
    done.rows = {{"TIME", "completedTimeText", "0:00", true}};
    done.buttons = {{"OnCompletedNextButtonClicked", "NEXT PUZZLE",
                     kit::Bind(ctl, &CrosswordController::OnCompletedNextButtonClicked), true},
                    {"OnGameScreenBackButtonClicked", "ALL PUZZLES",
                     kit::Bind(ctl, &CrosswordController::OnGameScreenBackButtonClicked)}};
    // The popup is built on the canvas, not inside the game screen, so it does not belong to any
    // of the three screens.
    const kit::ResultPanel panel = kit::BuildResultPanel(canvas, pal::kTheme, done);
    ctl->completedPopup = panel.panel;
    // A panel without value labels gives a null reference here instead of a read past the end of
    // the list.
    ctl->completedTimeText = panel.values.empty() ? nullptr : panel.values[0];
    ctl->completedNoteText = panel.note;
}

}  // namespace crossword
