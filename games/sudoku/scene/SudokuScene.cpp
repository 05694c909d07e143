// The sudoku scene; see SudokuScene.h.
#include "games/sudoku/scene/SudokuScene.h"

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "games/sudoku/Game.h"
#include "games/sudoku/scene/CellPress.h"
#include "games/sudoku/scene/DragNumber.h"
#include "games/sudoku/scene/Sudoku.h"
#include "games/sudoku/scene/SudokuPalette.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/ConfirmPanel.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/SoundButtonMS.h"
#include "kit/SoundManagerMS.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "kit/Widgets.h"

namespace sudoku {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
namespace pal = sudoku::palette;

namespace kit = tovani::kit;
namespace {

// ---------------------------------------------------------------- layout
// Canvas units (1080 x 1920); positions are offsets from the anchor, y up.

using kit::kBottom;
using kit::kCentre;
using kit::kTop;
using kit::kTopLeft;
using kit::kTopRight;
// The middle of the left edge, in the same 0 to 1 anchor coordinates as the kit's own anchors; the
// toggle row hangs its box and its label from it.
constexpr Vector2 kLeft{0, 0.5f};

constexpr float kBarHeight = 200;
constexpr float kBarRadius = 56;
constexpr float kRoundButton = 112;
constexpr float kRoundButtonTop = -44;

// The board: thick lines are the board's padding and spacing, thin ones each box's spacing.
constexpr float kBoardTop = 250;
// The side is divided exactly by the line widths: 1008 less four thick lines of 12 leaves 960, so
// 320 for each box; 320 less two thin lines of 4 leaves 312, so 104 for each cell. Changing the
// side or either width calls for redoing this sum, or the cells get fractional sizes.
constexpr float kBoardSide = 1008;
constexpr int kBoxLine = 12;
constexpr float kCellLine = 4;
// Shared by the cell background and its cover, so that the cover's corners match the cell's and no
// background peeks out around them.
constexpr float kCellRadius = 10;
constexpr float kOutlineWidth = 7;

// The board ends at 250 + 1008 = 1258, which leaves 58 units above the tiles. The solution panel's
// height and the loading text's position are worked out from this value too.
constexpr float kPaletteTop = 1316;
constexpr Vector2 kTileSize{94, 124};
// A tile is 94 wide, so this pitch leaves a gap of 10. Ten tiles take 1040 of the canvas's 1080
// units; a wider pitch would soon push the outer tiles off the screen.
constexpr float kTilePitch = 104;
constexpr int kTiles = 10;  // 1..9 and the eraser

constexpr float kActionTop = 1600;
constexpr Vector2 kActionSize{316, 140};
// Buttons 316 wide at this pitch stand 22 apart, and the outer edges of the row lie at 338 + 158 =
// 496 from the centre, just inside the board's 504.
constexpr float kActionPitch = 338;

constexpr float kCardWidth = 920;

kit::ButtonStyle Primary() {
    return kit::Primary(pal::kTheme);
}
kit::ButtonStyle Secondary() {
    return kit::Secondary(pal::kTheme);
}

// A button of the row under the palette: one line of text.
Button* ActionButton(const std::string& name, GameObject* canvas, float x, const std::string& label,
                     const kit::ButtonStyle& style, std::function<void()> onClick) {
    // The style arrives by const reference, so the smaller font goes into a copy and the caller's
    // style keeps its own size.
    kit::ButtonStyle oneLine = style;
    oneLine.fontSize = 44;
    Button* b = kit::TextButton(name, canvas, kTop, {x, -kActionTop}, kActionSize, label, oneLine,
                                std::move(onClick));
    // The label is a child of the button that the kit made, so it is looked up here and the step
    // is passed over if there is none. Without wrapping, a caption such as "NEW GAME" stays on one
    // line.
    if (auto* text = b->GetComponentInChildren<Text>()) text->wrap = false;
    return b;
}

// A placed label that wraps at its box, as most labels of this screen do.
Text* PlaceLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                 Color color, Vector2 anchor, Vector2 pos, Vector2 box, bool bold = false,
                 TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = kit::PlaceLabel(name, parent, text, size, color, anchor, pos, box, bold, align);
    t->wrap = true;
    return t;
}

// A child filling its parent, inset by (left, bottom, right, top).
Image* FillImage(const std::string& name, GameObject* parent, Color color, float l = 0, float b = 0,
                 float r = 0, float t = 0) {
    // The image never takes presses, so a fill laid over a control leaves the press to what lies
    // beneath. It is returned so that the caller can give it a sprite; without one it is a plain
    // rectangle.
    GameObject* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch(l, b, r, t);
    auto* img = g->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// A bar along one edge of its parent.
void EdgeBar(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
             Vector2 pivot, Vector2 size, Color color) {
    // The anchors span the whole edge along one axis and coincide on the other, so the size only
    // adds to that span: {0, 7} on the top edge means the parent's full width and 7 units of
    // height. The pivot lies on the same edge, which keeps the bar inside the parent, and the bar
    // follows the parent when it is resized.
    GameObject* g = GameObject::CreateUI(name, parent);
    engine::Transform* t = g->transform();
    t->anchorMin = anchorMin;
    t->anchorMax = anchorMax;
    t->pivot = pivot;
    t->sizeDelta = size;
    t->anchoredPosition = {0, 0};
    auto* img = g->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = false;
}

// ---------------------------------------------------------------- board templates

// One cell: the background (the cell object's own image), the digit label, the cover that
// hides the cell until play starts, and the outline shown while a tile would drop here.
GameObject* BuildCellTemplate(GameObject* holder, const engine::SpritePtr& background,
                              Sudoku* game) {
    // The children are drawn in the order they are made: the label over the background, the cover
    // over the label, and the outline above them all. A label made after the cover would show its
    // digit through it.
    GameObject* c = GameObject::CreateUI("cell", holder);
    c->tag = kCellTag;
    auto* bg = c->AddComponent<Image>();
    bg->color = pal::kEmpty;
    bg->sprite = background;
    // A click selects the square for typing.
    bg->raycastTarget = true;
    c->AddComponent<CellPress>()->sudoku = game;

    // The label starts empty and has the player's colour; a clue has a separate colour, which the
    // scene passes to the game in clueLabelColor.
    Text* label = kit::Label("label", c, "", 70, pal::kLabel);
    label->transform()->Stretch();
    label->wrap = false;

    FillImage("cover", c, pal::kCover)->sprite = engine::Sprite::Rounded(kCellRadius);

    GameObject* outline = GameObject::CreateUI("outline", c);
    outline->transform()->Stretch();
    EdgeBar("top", outline, {0, 1}, {1, 1}, {0.5f, 1}, {0, kOutlineWidth}, pal::kOutline);
    EdgeBar("bottom", outline, {0, 0}, {1, 0}, {0.5f, 0}, {0, kOutlineWidth}, pal::kOutline);
    EdgeBar("left", outline, {0, 0}, {0, 1}, {0, 0.5f}, {kOutlineWidth, 0}, pal::kOutline);
    EdgeBar("right", outline, {1, 0}, {1, 1}, {1, 0.5f}, {kOutlineWidth, 0}, pal::kOutline);
    // The four bars share one parent, so switching that object on or off shows or hides the whole
    // outline at once.
    outline->SetActive(false);
    return c;
}

// The frame on the selected square: thicker than the drop outline, in the accent colour, with
// a light wash so the square stands out even when it holds a clue.
GameObject* BuildSelection(GameObject* canvas) {
    // There is one frame for the whole board, a child of the canvas and not of a cell. It gets no
    // position or size here, so it must be fitted to a square before it is switched on. Its parts
    // take no presses, so the square under it can still be clicked.
    GameObject* frame = GameObject::CreateUI("selection", canvas);
    FillImage("wash", frame, pal::kAccent.WithAlpha(0.18f));
    // This gives 10 units against the drop outline's 7.
    constexpr float w = kOutlineWidth + 3;
    EdgeBar("top", frame, {0, 1}, {1, 1}, {0.5f, 1}, {0, w}, pal::kAccent);
    EdgeBar("bottom", frame, {0, 0}, {1, 0}, {0.5f, 0}, {0, w}, pal::kAccent);
    EdgeBar("left", frame, {0, 0}, {0, 1}, {0, 0.5f}, {w, 0}, pal::kAccent);
    EdgeBar("right", frame, {1, 0}, {1, 1}, {1, 0.5f}, {w, 0}, pal::kAccent);
    frame->SetActive(false);
    return frame;
}

// One 3 x 3 box: its colour shows through the spacing as the thin lines.
GameObject* BuildBoxTemplate(GameObject* holder) {
    // The grid has spacing but no padding, so the thin lines run only between the cells. The outer
    // edge of a box meets the thick line of the board directly.
    GameObject* box = GameObject::CreateUI("cellGrid", holder);
    auto* img = box->AddComponent<Image>();
    img->color = pal::kCellLine;
    img->raycastTarget = false;
    auto* grid = box->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->spacing = {kCellLine, kCellLine};
    return box;
}

// The board starts without boxes; it only sets up the grid that they are to go into. Padding and
// spacing are both 12, so the outer frame is as thick as the lines between the boxes. The panel's
// own colour makes those lines.
GameObject* BuildBoard(GameObject* canvas) {
    auto* img = kit::Panel("Board", canvas, kTop, {0, -kBoardTop}, {kBoardSide, kBoardSide},
                           pal::kBoxLine, 20);
    img->raycastTarget = false;
    auto* grid = img->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding = {kBoxLine, kBoxLine, kBoxLine, kBoxLine};
    grid->spacing = {static_cast<float>(kBoxLine), static_cast<float>(kBoxLine)};
    return img->gameObject();
}

// ---------------------------------------------------------------- number palette

// The tile's states: it pops in where it rests, and shrinks into a cell it dropped on.
void AddTileAnimator(GameObject* tile, DragNumber* drag) {
    auto* animator = tile->AddComponent<engine::Animator>();
    // The scale runs from 0.5 to 1 and, because OutBack overshoots, swells slightly past 1 before
    // it settles. The 0.18 in the division has to equal the state's length, or the curve would
    // stop short or finish early.
    animator->AddState({"idle", 0.18f, false, [](GameObject& g, float t) {
                            const float k = engine::Evaluate(engine::Ease::OutBack, t / 0.18f);
                            const float s = 0.5f + 0.5f * k;
                            g.transform()->SetLocalScale({s, s, 1});
                        }});
    // The scale goes from 1 to 0, slowly at first: halfway through, InQuad gives 0.25, so the tile
    // still has 0.75 of its size. As above, the divisor must match the state's length.
    animator->AddState({"end", 0.14f, false, [](GameObject& g, float t) {
                            const float s = 1 - engine::Evaluate(engine::Ease::InQuad, t / 0.14f);
                            g.transform()->SetLocalScale({s, s, 1});
                        }});
    // One flag named "end" steers both ways: when it is true the tile goes to the shrinking state,
    // and when it is false it returns to the resting state. Setting it back therefore makes the
    // tile pop in again.
    animator->AddTransition({"Any", "end", "", "end", true, false});
    animator->AddTransition({"Any", "idle", "", "end", false, false});
    animator->SetDefaultState("idle");
    drag->animator = animator;
}

// The hint is made before the tiles, so it is child 0 and the tiles are children 1 to 10: digit k
// is child k and the eraser is child 10. Moving the hint would shift all these indices.
GameObject* BuildPalette(GameObject* canvas, Sudoku* game) {
    GameObject* numbers =
        kit::Rect("numbers", canvas, kTop, {0, -kPaletteTop}, {kTilePitch * kTiles, kTileSize.y});
    // Child 0 comes in last, after the tiles.
    PlaceLabel("hint", numbers, "Drag a number onto a square", 40, pal::kTextMuted, kBottom,
               {0, -78}, {1000, 60});
    // The centre of the first tile, so that the row is balanced about the middle: -104 * 9 / 2 =
    // -468, and the tenth tile ends up at +468.
    const float x0 = -kTilePitch * (kTiles - 1) / 2;
    for (int k = 1; k <= kTiles; ++k) {
        const bool eraser = k == kTiles;
        const std::string name = eraser ? "eraser" : "number" + std::to_string(k);
        auto* face = kit::Panel(name, numbers, kCentre, {x0 + kTilePitch * (k - 1), 0}, kTileSize,
                                eraser ? pal::kEraser : pal::kTile, 22);
        GameObject* tile = face->gameObject();
        // The first child holds what the tile writes: a digit, or nothing for the eraser.
        Text* digit = PlaceLabel("digit", tile, eraser ? "" : std::to_string(k), 72, pal::kTileText,
                                 kCentre, {0, 0}, kTileSize, true);
        digit->wrap = false;
        // The icon comes after the digit label, so the label stays the first child on the eraser
        // too, with an empty text.
        if (eraser) {
            kit::Icon("icon", tile, kCentre, {0, 0}, 64, "trash", pal::kEraserIcon);
        }
        auto* drag = tile->AddComponent<DragNumber>();
        drag->sudoku = game;
        // Zero stands for "erase", as the digits themselves run from 1 to 9.
        drag->digit = eraser ? 0 : k;
        AddTileAnimator(tile, drag);
    }
    return numbers;
}

// ---------------------------------------------------------------- panels

// The three counters, shown with the new-game panel and the win panel.
GameObject* BuildScores(GameObject* overlay, Sudoku* game) {
    // The card hangs from the overlay and not from either panel, so both can share it. It covers
    // 250 to 490 from the top, while the new-game card starts at 960 + 130 - 430 = 660, so the two
    // don't touch.
    GameObject* card =
        kit::Panel("SudokuScores", overlay, kTop, {0, -250}, {kCardWidth, 240}, pal::kCard, 44)
            ->gameObject();
    struct Column {
        const char* caption;
        const char* field;
        Ref<Text> Sudoku::*text;
    };
    // Each row pairs a caption with a pointer to the Sudoku member that is to receive the number's
    // label. A new counter needs a row here, and also a new loop bound and column width, which are
    // both fixed at three.
    const Column columns[] = {{"PLAYED", "SudokuAttemptScore", &Sudoku::SudokuAttemptScore},
                              {"WON", "SudokuWinScore", &Sudoku::SudokuWinScore},
                              {"WIN RATE", "SudokuPercentScore", &Sudoku::SudokuPercentScore}};
    for (int i = 0; i < 3; ++i) {
        // The column centres lie at about -307, 0 and 307, so the 280-wide labels fit side by
        // side.
        const float x = (static_cast<float>(i) - 1) * kCardWidth / 3;
        PlaceLabel("caption", card, columns[i].caption, 36, pal::kTextMuted, kCentre, {x, 55},
                   {280, 60});
        game->*columns[i].text = PlaceLabel(columns[i].field, card, "0", 72, pal::kText, kCentre,
                                            {x, -30}, {280, 100}, true);
    }
    return card;
}

// Builds the slider by hand from a track, a fill and a knob, and hands the slider and its knob to
// the game. The press area is 96 high, but the insets of 36 leave a visible track of 24, which the
// corner radius of 12 turns into a bar with round ends.
engine::Slider* BuildSlider(GameObject* card, Sudoku* game) {
    GameObject* s = kit::Rect("maxCluesSlider", card, kTop, {0, -290}, {740, 96});
    auto* hit = s->AddComponent<Image>();
    hit->color = Color::clear();  // the whole strip takes presses, not only the thin track
    auto* track = FillImage("Background", s, pal::kCardHigh, 0, 36, 0, 36);
    track->sprite = engine::Sprite::Rounded(12);
    GameObject* fillArea = GameObject::CreateUI("Fill Area", s);
    fillArea->transform()->Stretch(0, 36, 0, 36);
    auto* fill = FillImage("Fill", fillArea, pal::kAccent);
    fill->sprite = engine::Sprite::Rounded(12);
    GameObject* slideArea = GameObject::CreateUI("Handle Slide Area", s);
    slideArea->transform()->Stretch();
    GameObject* handle = GameObject::CreateUI("maxCluesHandle", slideArea);
    // The height is relative to the slide area: stretched over the 96-high strip, -8 gives 88,
    // equal to the width, so the knob is a circle.
    handle->transform()->sizeDelta = {88, -8};
    auto* knob = handle->AddComponent<Image>();
    knob->sprite = engine::Sprite::MakeCircle();
    knob->raycastTarget = false;

    auto* slider = s->AddComponent<engine::Slider>();
    slider->fillRect = fillArea->GetChild(0);
    slider->handleRect = handle;
    slider->targetGraphic = knob;
    slider->minValue = static_cast<float>(kMinMaxClues);
    slider->maxValue = static_cast<float>(kMaxMaxClues);
    slider->wholeNumbers = true;
    // The range is set before the value, so the default is placed within the right limits. The
    // value is set without a notification and before the listener is added, so updateMaxClues
    // isn't called while the panel is still being built.
    slider->SetValueWithoutNotify(static_cast<float>(kDefaultMaxClues));
    // The listener holds a Ref and tests it before each call, so a change that comes when the game
    // object no longer exists does nothing.
    Ref<Sudoku> ref = game;
    slider->onValueChanged.AddListener([ref](float) {
        if (ref) ref->updateMaxClues();
    });
    game->maxCluesSlider = slider;
    game->maxCluesHandle = knob;
    return slider;
}

// The clear image makes the whole 760-wide row react to a press, not just the box. The label
// starts at 116, which is the 84-wide box and a gap of 32, and its width of 644 ends exactly at
// the row's edge.
engine::Toggle* BuildToggle(GameObject* card, Sudoku* game) {
    GameObject* row = kit::Rect("IsCheckCorrectLabelsONToggle", card, kTop, {0, -470}, {760, 110});
    row->AddComponent<Image>()->color = Color::clear();
    auto* box = kit::Panel("Box", row, kLeft, {0, 0}, {84, 84}, pal::kCardHigh, 18);
    box->raycastTarget = false;
    Image* check =
        kit::Icon("Checkmark", box->gameObject(), kCentre, {0, 0}, 62, "check", pal::kSuccess);
    PlaceLabel("Label", row, "Keep right squares green after a check", 40, pal::kText, kLeft,
               {116, 0}, {644, 110}, false, TextAnchor::MiddleLeft);
    auto* toggle = row->AddComponent<engine::Toggle>();
    // The check mark is the part that shows the on state, while the box is the part that reacts to
    // the pointer.
    toggle->graphic = check;
    toggle->targetGraphic = box;
    Ref<Sudoku> ref = game;
    toggle->onValueChanged.AddListener([ref](bool on) {
        if (ref) ref->Toggle_CheckCorrectLabelsON(on);
    });
    game->IsCheckCorrectLabelsONToggle = toggle;
    return toggle;
}

// START and CANCEL sit at 200 on either side of the middle and are 380 wide, which leaves 20
// between them. The panel is returned as built, without being hidden here.
GameObject* BuildNewGamePanel(GameObject* overlay, Sudoku* game) {
    GameObject* panel = kit::Dimmer("NewGamePanel", overlay, pal::kDimmer)->gameObject();
    GameObject* card =
        kit::Panel("Card", panel, kCentre, {0, -130}, {kCardWidth, 860}, pal::kCard, 56)
            ->gameObject();
    PlaceLabel("Title", card, "NEW PUZZLE", 64, pal::kText, kTop, {0, -50}, {800, 90}, true);
    PlaceLabel("Caption", card, "MAX CLUES", 40, pal::kTextMuted, kTop, {-200, -170}, {360, 70},
               false, TextAnchor::MiddleLeft);
    game->maxCluesText = PlaceLabel("maxCluesText", card, "50", 72, pal::kText, kTop, {250, -160},
                                    {200, 90}, true, TextAnchor::MiddleRight);
    BuildSlider(card, game);
    PlaceLabel("SliderHint", card, "Fewer clues make a harder puzzle", 36, pal::kTextMuted, kTop,
               {0, -390}, {760, 60});
    BuildToggle(card, game);
    kit::TextButton("restart", card, {0.5f, 0}, {-200, 56}, {380, 136}, "START", Primary(),
                    kit::Bind(game, &Sudoku::restart));
    kit::TextButton("CloseNewGamePanel", card, {0.5f, 0}, {200, 56}, {380, 136}, "CANCEL",
                    Secondary(), kit::Bind(game, &Sudoku::CloseNewGamePanel));
    return panel;
}

// The kit lays the panel out from this description. The button list has a single entry, so the
// front of the built buttons is NEW PUZZLE, and that becomes the default one. A button put before
// it in the list would take over that role.
GameObject* BuildWinPanel(GameObject* overlay, Sudoku* game) {
    kit::PanelDesign win;
    win.name = "newGameWinPanel";
    win.icon = "trophy";
    win.iconSize = 160;
    win.title = "SOLVED!";
    win.note = "Every square is right.";
    win.width = kCardWidth;
    win.buttons = {{"restart", "NEW PUZZLE", kit::Bind(game, &Sudoku::restart), true}};
    const kit::ResultPanel built = kit::BuildResultPanel(overlay, pal::kTheme, win);
    GameObject* panel = built.panel;
    kit::SetDefaultButton(panel, built.buttons.front());
    panel->SetActive(true);  // the game hides it at its start
    return panel;
}

// Shown with the answer: it covers the palette and buttons, since the puzzle is over.
GameObject* BuildSolutionPanel(GameObject* overlay, Sudoku* game) {
    // The sheet is pushed down by its corner radius and made taller by as much, so the rounded
    // lower corners fall below the screen. The height is 1920 - 1316 + 40 + 56 = 700, of which 644
    // show, so the top edge lies at 1276: 40 above the tiles and still below the board's end at
    // 1258.
    auto* sheet =
        kit::Panel("SolutionGamePanel", overlay, kBottom, {0, -kBarRadius},
                   {engine::kCanvasWidth, engine::kCanvasHeight - kPaletteTop + 40 + kBarRadius},
                   pal::kBar, kBarRadius);
    // The sheet takes the presses that land on it, so the tiles and buttons it hides can't be used
    // through it.
    sheet->raycastTarget = true;
    GameObject* panel = sheet->gameObject();
    PlaceLabel("Title", panel, "SOLUTION", 60, pal::kText, kTop, {0, -60}, {900, 80}, true);
    PlaceLabel("Body", panel, "Green squares were right, red ones wrong or empty.", 40,
               pal::kTextMuted, kTop, {0, -150}, {940, 110});
    kit::TextButton("restart", panel, kTop, {0, -290}, {560, 136}, "NEW PUZZLE", Primary(),
                    kit::Bind(game, &Sudoku::restart));
    return panel;
}

// ---------------------------------------------------------------- help

// A small picture of play: a box of the board with clues, and a number tile lifted from the
// palette strip below on its way into the outlined empty square.
void BuildHelpPicture(GameObject* parent, float side) {
    // All measures are multiples of a tenth of the side, so the same drawing serves as the
    // thumbnail (270, u = 27) and as the enlarged picture (940, u = 94).
    const float u = side / 10;
    auto* frame = kit::Panel("HelpPicture", parent, kCentre, {0, 0}, {side, side}, pal::kBackground,
                             u * 0.5f);
    frame->raycastTarget = false;
    GameObject* root = frame->gameObject();

    const float cellSide = 1.7f * u;
    const float gap = 0.12f * u;
    // Four gaps, as this box has lines around it as well as between its cells: 3 * 1.7 + 4 * 0.12
    // = 5.58 units.
    const float boxSide = 3 * cellSide + 4 * gap;
    auto* boxImg =
        kit::Panel("Box", root, kTop, {0, -0.4f * u}, {boxSide, boxSide}, pal::kBoxLine, 0.2f * u);
    boxImg->raycastTarget = false;
    // Read row by row; an empty string is a square without a clue. The target is index 8, the
    // lower right square, and the 4 on its way there isn't among the clues, so the pictured move
    // keeps to the rules.
    const char* digits[9] = {"5", "", "3", "", "8", "", "1", "", ""};
    constexpr int kTarget = 8;
    for (int p = 0; p < 9; ++p) {
        const float x = gap + (cellSide + gap) * static_cast<float>(p % 3);
        const float y = -(gap + (cellSide + gap) * static_cast<float>(p / 3));
        const bool clue = digits[p][0] != '\0';
        auto* c = kit::Panel("c" + std::to_string(p), boxImg->gameObject(), kTopLeft, {x, y},
                             {cellSide, cellSide}, clue ? pal::kClue : pal::kEmpty, 0.12f * u);
        c->raycastTarget = false;
        if (clue) {
            PlaceLabel("d", c->gameObject(), digits[p], static_cast<int>(1.1f * u), pal::kClueLabel,
                       kCentre, {0, 0}, {cellSide, cellSide}, true);
        }
        if (p == kTarget) {
            GameObject* o = c->gameObject();
            const float w = 0.14f * u;
            EdgeBar("top", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, w}, pal::kOutline);
            EdgeBar("bottom", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, w}, pal::kOutline);
            EdgeBar("left", o, {0, 0}, {0, 1}, {0, 0.5f}, {w, 0}, pal::kOutline);
            EdgeBar("right", o, {1, 0}, {1, 1}, {1, 0.5f}, {w, 0}, pal::kOutline);
        }
    }

    // The palette strip, with the gap the lifted tile came from.
    const Vector2 tile{1.25f * u, 1.5f * u};
    const float pitch = 1.45f * u;
    // Counted from zero, so the gap is where the 4 would stand. The digit on the moving tile is
    // written out separately below and must be changed along with this.
    constexpr int kLifted = 3;
    for (int k = 0; k < 5; ++k) {
        const float x = (static_cast<float>(k) - 2) * pitch;
        const bool lifted = k == kLifted;
        auto* t = kit::Panel("t" + std::to_string(k), root, kBottom, {x, 0.4f * u}, tile,
                             lifted ? pal::kCardHigh : pal::kTile, 0.2f * u);
        t->raycastTarget = false;
        if (!lifted) {
            PlaceLabel("d", t->gameObject(), std::to_string(k + 1), static_cast<int>(1.0f * u),
                       pal::kTileText, kCentre, {0, 0}, tile, true);
        }
    }
    // The way the tile went, and the tile itself over the target square's lower corner.
    kit::Icon("Arrow", root, kTopLeft, {6.45f * u, -6.75f * u}, 1.1f * u, "arrow_up",
              pal::kOutline);
    auto* moving =
        kit::Panel("Moving", root, kTopLeft, {6.9f * u, -5.1f * u}, tile, pal::kTile, 0.2f * u);
    moving->raycastTarget = false;
    PlaceLabel("d", moving->gameObject(), "4", static_cast<int>(1.0f * u), pal::kTileText, kCentre,
               {0, 0}, tile, true);
}

// Adds the picture and its enlarged view to the kit's help panel. The card is found by its name,
// which has to match the one the kit gives it, since the thumbnail is attached to it without a
// check.
GameObject* BuildHelp(tovani::SudokuTutorial* tut) {
    const tovani::HelpContent help = kit::HelpFor(Game(), pal::kTheme);
    GameObject* panel = tovani::BuildTutorialPanel(tut, help);
    GameObject* card = panel->FindChild("Card");
    Ref<tovani::SudokuTutorial> ref = tut;

    // The picture on the card; a press enlarges it.
    // Small enough that the longest page's last line keeps the first page's gap above it.
    constexpr float kThumb = 270;
    GameObject* thumb = kit::Rect("OpenZoomHelpImage", card, kBottom, {0, 350}, {kThumb, kThumb});
    // The picture's panels ignore presses, so this clear image is what makes the thumbnail's area
    // clickable.
    thumb->AddComponent<Image>()->color = Color::clear();
    BuildHelpPicture(thumb, kThumb);
    auto* badge = kit::Rect("Zoom", thumb, kTopRight, {24, 24}, {84, 84})->AddComponent<Image>();
    badge->sprite = engine::Sprite::MakeCircle();
    badge->color = pal::kAccent;
    badge->raycastTarget = false;
    kit::Icon("Plus", badge->gameObject(), kCentre, {0, 0}, 52, "plus", pal::kAccentText);
    thumb->AddComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->OpenZoomHelpImage();
    });

    // The enlarged picture over the whole panel.
    GameObject* zoom = kit::Dimmer("ZoomImageSoduku", panel, pal::kDimmer)->gameObject();
    BuildHelpPicture(zoom, 940);
    kit::IconButton("CloseZoomHelpImage", zoom, kTopRight, {-40, -300}, 120, "close",
                    pal::kCardHigh, pal::kText, [ref] {
                        if (ref) ref->CloseZoomHelpImage();
                    });
    zoom->SetActive(false);
    tut->ZoomImageSoduku = zoom;
    return panel;
}

}  // namespace

// Wires the scene together: each builder makes its objects and the results are stored in the
// fields of the one Sudoku component. The order matters both for the pointers that later steps use
// and for what is drawn on top.
void BuildSudokuScene(engine::Scene&) {
    GameObject* canvas = kit::BuildGameCanvas(pal::kTheme, "Canvas", false, 0);

    // This comes before the builders because the tiles, cells and buttons all take the game
    // pointer while they are being made.
    const auto controller = kit::PlaceGameController<Sudoku, tovani::SudokuTutorial>("Sudoku");
    Sudoku* game = controller.game;
    game->emptyColor = pal::kEmpty;
    game->labelColor = pal::kLabel;
    game->clueColor = pal::kClue;
    game->clueLabelColor = pal::kClueLabel;
    game->correctColor = pal::kCorrect;
    game->wrongColor = pal::kWrong;
    // Must be set before the cell template is built, which takes this sprite as its background.
    game->cellBackground = engine::Sprite::Rounded(kCellRadius);

    // Top bar: title, sound, help.
    tovani::SudokuTutorial* tut = controller.help;
    kit::TopBarDesign bar;
    bar.title = "SUDOKU";
    bar.titleSize = 70;
    bar.height = kBarHeight;
    bar.buttonSize = kRoundButton;
    kit::BuildSoundTopBar(canvas, pal::kTheme, bar, tut);

    // The board and the templates its boxes are copied from.
    game->board = BuildBoard(canvas);
    GameObject* templates = GameObject::CreateUI("Templates", canvas);
    // The holder is inactive, so the cell and box templates under it are neither shown nor
    // pressed.
    templates->SetActive(false);
    game->cell = BuildCellTemplate(templates, game->cellBackground, game);
    // Made after the board and before the palette, so the frame is drawn over the cells but under
    // a tile that is dragged across them.
    game->selection = BuildSelection(canvas);
    game->cellGrid = BuildBoxTemplate(templates);

    game->numbers = BuildPalette(canvas, game);
    // The text starts 20 below the top of the tiles and is 90 high, so it lies within their strip
    // and would overlap them if both were shown. The escaped bytes are the UTF-8 form of the
    // ellipsis.
    game->loadingText = PlaceLabel("loadingText", canvas, "Making a puzzle\xE2\x80\xA6", 50,
                                   pal::kTextMuted, kTop, {0, -kPaletteTop - 20}, {900, 90});

    // Check, solution, new game.
    game->checkButton = ActionButton("showSolution", canvas, -kActionPitch, "CHECK", Primary(),
                                     kit::Bind(game, &Sudoku::showSolution));
    ActionButton("showSolutionAnswers", canvas, 0, "SOLUTION", Secondary(),
                 kit::Bind(game, &Sudoku::showSolutionAnswers));
    game->newButton = ActionButton("newButton", canvas, kActionPitch, "NEW GAME", Secondary(),
                                   kit::Bind(game, &Sudoku::showNewGamePanel));

    // Panels above the board.
    GameObject* overlay = engine::Canvas::CreateRoot("PanelCanvas", 100);
    game->SolutionGamePanel = BuildSolutionPanel(overlay, game);
    game->NewGamePanel = BuildNewGamePanel(overlay, game);
    game->newGameWinPanel = BuildWinPanel(overlay, game);
    game->SudokuScores = BuildScores(overlay, game);
    game->confirmPanel = kit::BuildConfirmPanel(overlay, pal::kTheme);

    game->helpPanel = BuildHelp(tut);
}

}  // namespace sudoku
