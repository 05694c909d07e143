// Builds the falling 2048 scene; see Falling2048Scene.h.
#include "games/2048falling/scene/Falling2048Scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/2048falling/Game.h"
#include "games/2048falling/scene/Character2048.h"
#include "games/2048falling/scene/GameBroadManager2048.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/Palette2048.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"
#include "games/2048falling/scene/SwipeControl2048.h"
#include "games/2048falling/scene/Tile2048.h"
#include "games/2048falling/scene/UIManager2048.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/PausePanel.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace _2048FALLING {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

// Builds the objects of the falling 2048 scene and wires them to their managers.
// Build2048FallingScene creates the manager components first, then hands the canvas, the UI
// manager and the board to the Build helpers, which add widgets, store pointers to them in those
// managers and bind buttons to their methods. Nothing here runs per frame: afterwards the managers
// work through the stored pointers. Sibling order matters, since later children of a canvas are
// drawn over earlier ones; the well, the veil, the titles and the curtain rely on it.
const kit::Theme& theme = palette::kTheme;

// Layout of the 1080 x 1920 canvas, distances from the top.
constexpr float kCell = 168;
constexpr float kGap = 16;
constexpr float kPitch = kCell + kGap;  // one column: 1.1 world units of drag
// For five columns this is 5 * 168 + 6 * 16 = 936: there is a gap at both outer edges as well as
// between cells. The same value is used as the well's height, so the cells fit only while maxRow
// equals maxCol.
constexpr float kWellSize = maxCol * kCell + (maxCol + 1) * kGap;
constexpr float kScoreRowTop = 250;
constexpr float kScoreBoxHeight = 190;
constexpr float kWellTop = 500;
// 500 + 936 + 230 = 1666. With a panel 240 high the mascot spans 1546 to 1786, which leaves 110
// below the well.
constexpr float kMascotCentre = kWellTop + kWellSize + 230;
constexpr float kTileRadius = 26;
constexpr float kTitleTop = 320;
constexpr float kStartBestFromTop = 1515;  // between the menu buttons and the mascot

// Wrapping is off so that a number stays on one line; a caller that needs a long text to fit has
// to turn on best fit, as BuildCell does.
Text* Bold(const std::string& name, GameObject* parent, const std::string& text, int size,
           Color color) {
    Text* t = kit::Label(name, parent, text, size, color);
    t->bold = true;
    t->wrap = false;
    return t;
}

// A cell: the empty square beneath (in the `slots` layer, under every
// tile, so a gliding tile is never hidden by the square of a cell it
// passes), and the tile with its number.
Tile2048* BuildCell(const std::string& name, GameObject* parent, GameObject* slots, Vector2 anchor,
                    Vector2 pos, float size) {
    GameObject* cell = kit::Rect(name, parent, anchor, pos, {size, size});
    // With a slots layer the square takes the cell's own anchor and position, which lines up only
    // because the slots and cells layers have the same size and centre. Without one, as for the
    // preview tile, the square becomes a child of the cell.
    auto* bg = kit::Rect(name + "Slot", slots ? slots : cell, anchor, pos, {size, size})
                   ->AddComponent<Image>();
    // Under the cell itself the position would be applied a second time, so the square is centred
    // on its parent instead.
    if (!slots) bg->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {size, size});
    bg->sprite = Sprite::Rounded(kTileRadius);
    bg->color = palette::kCellBackground;
    bg->raycastTarget = false;
    auto* tileImage =
        kit::Rect("tile", cell, {0.5f, 0.5f}, {0, 0}, {size, size})->AddComponent<Image>();
    tileImage->sprite = Sprite::Rounded(kTileRadius);
    tileImage->raycastTarget = false;
    // The font starts at 77 for a well cell of 168 and at 49 for the preview of 108; best fit may
    // shrink it to 24 for numbers with more digits, inside a margin of 10 on each side.
    Text* number = Bold("Number", tileImage->gameObject(), "", static_cast<int>(size * 0.46f),
                        palette::kDarkTile);
    number->transform()->Stretch(10, 10, 10, 10);
    number->resizeTextForBestFit = true;
    number->resizeTextMinSize = 24;
    number->resizeTextMaxSize = static_cast<int>(size * 0.46f);
    number->raycastTarget = false;
    auto* tile = cell->AddComponent<Tile2048>();
    tile->TileImage = tileImage;
    tile->TileText = number;
    tile->background = bg;
    // Called last, once the tile has its image, text and background; 0 is the value of an empty
    // cell.
    tile->SetNumber(0);
    return tile;
}

// The 25 cells, named "Cell1" .. "Cell25". They are made in the order a
// scene file lists them (by plain name order), and the board sorts them
// back into natural order. Column 0 is drawn at the right, so the tile
// follows a finger that moves towards larger x as its column falls.
void BuildWell(GameObject* canvas, GameBroadManager2048* board, UIManager2048* ui) {
    GameObject* well = kit::Panel("board", canvas, kTop, Below(kWellTop + kWellSize / 2, kWellSize),
                                  {kWellSize, kWellSize}, palette::kWell, 44)
                           ->gameObject();
    well->GetComponent<Image>()->raycastTarget = false;
    ui->board = well;
    // Created before the cells layer, so that all the empty squares are drawn under all the tiles.
    // Both layers must keep the same rectangle, because BuildCell uses one position in both.
    GameObject* slots = kit::Rect("slots", well, {0.5f, 0.5f}, {0, 0}, {kWellSize, kWellSize});
    GameObject* cells = kit::Rect("cells", well, {0.5f, 0.5f}, {0, 0}, {kWellSize, kWellSize});
    board->cellsRoot = cells;
    std::vector<std::string> names;
    for (int k = 1; k <= maxRow * maxCol; ++k) names.push_back("Cell" + std::to_string(k));
    std::sort(names.begin(), names.end());
    // The frame of the steerable tile, beneath every tile; the board moves it
    // from cell to cell.
    constexpr float kFrame = 9;
    // Made before the loop below so that it is the first child of the cells layer and is drawn
    // under the tiles. It uses the cells' top left anchor, so the board can copy a cell's position
    // to it; its side is 168 + 2 * 9 = 186.
    auto* ring =
        kit::Rect("fallingRing", cells, {0, 1}, {0, 0}, {kCell + 2 * kFrame, kCell + 2 * kFrame})
            ->AddComponent<Image>();
    ring->sprite = Sprite::Rounded(kTileRadius + kFrame);
    ring->color = palette::kAccent;
    ring->raycastTarget = false;
    board->fallingRing = ring->gameObject();
    // Shifts the frame 9 left and 9 up from a cell's top left corner, so that its rim shows evenly
    // on all four sides.
    board->ringOffset = {-kFrame, kFrame};
    board->ringColor = palette::kAccent;
    // The frame starts transparent but active; the board's Paint gives it ringColor while there is
    // a falling tile that can be steered.
    ring->color = Color::clear();
    for (const std::string& name : names) {
        // Drops the four letters of "Cell" and makes the number zero-based. "Cell7" gives k = 6,
        // so row 1 and column 1, placed at x = 16 + 3 * 184 = 568 and y = -16 - 184 = -200. Row
        // and column must follow the same formula as SortCells, or tiles would be painted in the
        // wrong squares.
        const int k = std::stoi(name.substr(4)) - 1;
        const int row = k / maxCol;
        const int col = k % maxCol;
        const float x = kGap + static_cast<float>(maxCol - 1 - col) * kPitch;
        const float y = -kGap - static_cast<float>(row) * kPitch;
        BuildCell(name, cells, slots, {0, 1}, {x, y}, kCell);
    }
}

// Lays out the score box, the best score box and the preview of the next value in one row as wide
// as the well. The two score labels go to the UI manager and the preview tile to the board, which
// repaints it.
void BuildScoreRow(GameObject* canvas, GameBroadManager2048* board, UIManager2048* ui) {
    GameObject* row = kit::Rect("scorePanel", canvas, kTop,
                                Below(kScoreRowTop + kScoreBoxHeight / 2, kScoreBoxHeight),
                                {kWellSize, kScoreBoxHeight});
    ui->scorePanel = row;
    // Makes one captioned box with its left edge x units from the row's left end and returns the
    // label of its value. Best fit lets a long score shrink from 84 to 36 within the box.
    auto box = [&](const std::string& name, const std::string& caption, float x, float width,
                   Color valueColor) {
        GameObject* b =
            kit::Panel(name, row, {0, 0.5f}, {x, 0}, {width, kScoreBoxHeight}, theme.bar, 36)
                ->gameObject();
        b->GetComponent<Image>()->raycastTarget = false;
        kit::PlaceLabel(name + "Caption", b, caption, 38, theme.textMuted, kTop, {0, -18},
                        {width, 50}, true);
        Text* value = kit::PlaceLabel(name + "Value", b, "0", 84, valueColor, {0.5f, 0}, {0, 22},
                                      {width - 30, 100}, true);
        value->resizeTextForBestFit = true;
        value->resizeTextMinSize = 36;
        value->resizeTextMaxSize = 84;
        return value;
    };
    const float boxW = 340;
    ui->scoreText = box("ScoreBox", "SCORE", 0, boxW, theme.text);
    ui->scoreText->gameObject()->name = "scoreText";
    // The points of the last merge, in the score box's top right corner.
    Text* gain = kit::PlaceLabel(
        "scoreGainText", ui->scoreText->transform()->parent()->gameObject(), "", 40, palette::kWin,
        {1, 1}, {-18, -12}, {120, 56}, true, TextAnchor::MiddleRight);
    // Starts invisible through its alpha while the object itself stays active.
    gain->color = palette::kWin.WithAlpha(0);
    ui->scoreGainText = gain;
    ui->bestScoreText = box("BestBox", "BEST", boxW + 24, boxW, theme.accent);
    ui->bestScoreText->gameObject()->name = "bestScoreText";

    // What is left after two boxes of 340 and two gaps of 24: 936 - 680 - 48 = 208. Widening the
    // score boxes narrows this one by twice as much.
    const float nextW = kWellSize - 2 * boxW - 48;
    GameObject* next =
        kit::Panel("NextBox", row, {1, 0.5f}, {0, 0}, {nextW, kScoreBoxHeight}, theme.bar, 36)
            ->gameObject();
    next->GetComponent<Image>()->raycastTarget = false;
    kit::PlaceLabel("NextCaption", next, "NEXT", 38, theme.textMuted, kTop, {0, -18}, {nextW, 50},
                    true);
    // No slots layer is passed, so the preview carries its own background. It also lies outside
    // the board's cellsRoot and is therefore not counted among the cells of the well.
    board->tileRandom = BuildCell("tileRandom", next, nullptr, {0.5f, 0}, {0, 16}, 108);
}

// Called back by the top bar, which supplies the anchor, position and size for the sound button.
// The on and off versions of each button are stacked in one place and share one toggle handler, so
// the UI manager needs both pointers to show the one that fits.
void PlaceSoundButtons(GameObject* canvas, Vector2 anchor, Vector2 pos, float size,
                       UIManager2048* ui) {
    auto round = [&](const std::string& name, const std::string& icon, float x,
                     void (UIManager2048::*handler)()) {
        return kit::IconButton(name, canvas, anchor, {pos.x - x, pos.y}, size, icon, theme.card,
                               theme.text, kit::Bind(ui, handler))
            ->gameObject();
    };
    ui->soundOnBTN = round("soundOnBTN", "sound_on", 0, &UIManager2048::ToggleSound);
    ui->soundOffBTN = round("soundOffBTN", "sound_off", 0, &UIManager2048::ToggleSound);
    // Music: a note, crossed out while the music is off, at the left of the
    // bar beside the pause button.
    auto music = [&](const std::string& name, bool on) {
        // Ignores the given anchor and horizontal position: it is measured from the top left
        // corner, one button width and 28 units past the bar's edge. Only the height on the bar
        // comes from pos.
        Button* b =
            kit::TextButton(name, canvas, {0, 1}, {kit::kBarEdge + size + 28, pos.y}, {size, size},
                            "\u266B", {theme.card, on ? theme.text : theme.textMuted, 64, size / 2},
                            kit::Bind(ui, &UIManager2048::ToggleMusic));
        if (!on) {
            Image* cross = kit::Icon("Cross", b->gameObject(), {0.5f, 0.5f}, {0, 0}, size * 0.8f,
                                     "cross", palette::kLose);
            cross->raycastTarget = false;
        }
        return b->gameObject();
    };
    ui->musicOnBTN = music("musicOnBTN", true);
    ui->musicOffBTN = music("musicOffBTN", false);
}

// The header stretches over the whole canvas, so the top bar built inside it is placed as if it
// were on the canvas directly.
void BuildHeader(GameObject* canvas, UIManager2048* ui, tovani::Tutorial2048Falling* tutorial) {
    GameObject* header = GameObject::CreateUI("header", canvas);
    header->transform()->Stretch();
    ui->header = header;
    kit::TopBarDesign bar;
    bar.title = "FALLING 2048";
    bar.onPause = kit::Bind(ui, &UIManager2048::pauseFalling);
    bar.pauseName = "pauseFalling";
    bar.tutorial = tutorial;
    // Captures the pointer by value, so the callback does not depend on this function's local
    // variables.
    bar.placeSound = [ui](GameObject* c, Vector2 anchor, Vector2 pos, float size) {
        PlaceSoundButtons(c, anchor, pos, size, ui);
    };
    bar.titleSize = 50;
    const kit::TopBar top = kit::BuildTopBar(header, theme, bar);
    // The top bar may come without a pause button or a title, so both are checked before use.
    ui->pauseButton = top.pause ? top.pause->gameObject() : nullptr;
    if (top.title) top.title->transform()->sizeDelta = {460, 100};
}

// Below the well: the chosen character with the controls beside it.
void BuildMascot(GameObject* canvas, UIManager2048* ui) {
    // The picture gets no sprite here; the UI manager receives the image through gameCharacter.
    constexpr float kHeight = 240;
    GameObject* panel = kit::Panel("mascot", canvas, kTop, Below(kMascotCentre, kHeight),
                                   {kWellSize, kHeight}, theme.bar, 44)
                            ->gameObject();
    panel->GetComponent<Image>()->raycastTarget = false;
    auto* picture =
        kit::Rect("mascotCharacter", panel, {0, 0.5f}, {30, 0}, {180, 180})->AddComponent<Image>();
    picture->raycastTarget = false;
    ui->gameCharacter = picture;
    Text* hint =
        kit::Label("Hint", panel,
                   "Drag sideways or press \u2190 \u2192\nto steer the falling tile.\nP pauses, "
                   "Escape leaves.",
                   38, theme.textMuted, TextAnchor::MiddleLeft);
    // The text starts at 240, which is 30 past the picture's right edge at 210, and is 936 - 270 =
    // 666 wide, so it ends 30 before the panel's right edge.
    hint->transform()->Anchor({0, 0.5f}, {240, 0}, {kWellSize - 270, kHeight - 30});
}

// The veil over the well with the start and game-over contents on it.
void BuildOverlay(GameObject* canvas, UIManager2048* ui) {
    // Anchored to the bottom and 240 shorter than the canvas, so the top bar stays uncovered while
    // the score row, the well and the mascot lie under the veil. The titles and buttons below are
    // created after it and are therefore drawn on top.
    Image* veil =
        kit::Rect("gameOverOverlay", canvas, {0.5f, 0}, {0, 0}, {kCanvasWidth, kCanvasHeight - 240})
            ->AddComponent<Image>();
    veil->color = palette::kVeil;
    veil->raycastTarget = true;  // the well beneath takes no presses
    ui->gameOverOverlay = veil->gameObject();

    GameObject* title =
        kit::Rect("title", canvas, kTop, Below(kTitleTop + 380, 760), {kCanvasWidth, 760});
    // This box begins at 700 - 380 = 320, which is kTitleTop, and its children measure from there.
    // The best score at 1515 on the canvas is thus placed at 1195, beyond the box's own height of
    // 760.
    ui->title = title;
    kit::PlaceLabel("TitleFalling", title, "FALLING", 150, theme.text, kTop, Below(150, 170),
                    {1000, 170}, true);
    kit::PlaceLabel("Title2048", title, "2048", 230, theme.accent, kTop, Below(360, 250),
                    {1000, 250}, true);
    auto* picture = kit::Rect("startCharacter", title, kTop, Below(610, 240), {240, 240})
                        ->AddComponent<Image>();
    picture->raycastTarget = false;
    ui->startCharacter = picture;
    // The best score, under the menu buttons; a child of the title, so it
    // is shown with the start screen only.
    ui->startBestText = kit::PlaceLabel("startBestText", title, "", 56, theme.accent, kTop,
                                        Below(kStartBestFromTop - kTitleTop, 80), {1000, 80}, true);

    // Shares its place and size with the PLAY AGAIN button below, so only one of the two should be
    // active at a time.
    ui->playButton = kit::TextButton("StartGame", canvas, kTop, Below(1190, 160), {640, 160},
                                     "PLAY", {theme.accent, theme.accentText, 72, 56},
                                     kit::Bind(ui, &UIManager2048::StartGame))
                         ->gameObject();

    GameObject* over =
        kit::Rect("gameOverTitle", canvas, kTop, Below(700, 700), {kCanvasWidth, 700});
    // The box begins at 700 - 350 = 350 on the canvas, so the final score, 420 down in it, is
    // centred at 770.
    ui->gameOverTitle = over;
    kit::PlaceLabel("GameOverText", over, "GAME OVER", 130, palette::kLose, kTop, Below(140, 160),
                    {1000, 160}, true);
    kit::PlaceLabel("FinalScoreCaption", over, "SCORE", 48, theme.textMuted, kTop, Below(300, 60),
                    {600, 60}, true);
    ui->finalScoreText = kit::PlaceLabel("finalScoreText", over, "0", 170, theme.text, kTop,
                                         Below(420, 180), {1000, 180}, true);
    Image* best =
        kit::Panel("newBestMarker", over, kTop, Below(590, 100), {420, 100}, theme.accent, 50);
    best->raycastTarget = false;
    Text* bestText = kit::FillLabel(best->gameObject(), "NEW BEST!", 56, theme.accentText);
    bestText->bold = true;
    ui->newBestMarker = best->gameObject();

    ui->restartButton = kit::TextButton("RestartGame", canvas, kTop, Below(1190, 160), {640, 160},
                                        "PLAY AGAIN", {theme.accent, theme.accentText, 66, 56},
                                        kit::Bind(ui, &UIManager2048::RestartGame))
                            ->gameObject();

    // Kept apart from both titles, so the same two buttons can serve the start screen and the
    // game-over screen.
    GameObject* menu = kit::Rect("menuButtons", canvas, kTop, Below(1390, 130), {1000, 130});
    ui->menuButtons = menu;
    kit::TextButton("ShowCharacterSelectionScene", menu, {0, 0.5f}, {20, 0}, {470, 130},
                    "CHARACTERS", kit::Secondary(theme),
                    kit::Bind(ui, &UIManager2048::ShowCharacterSelectionScene));
    kit::TextButton("HomeBTNGameReset", menu, {1, 0.5f}, {-20, 0}, {470, 130}, "MENU",
                    kit::Secondary(theme), kit::Bind(ui, &UIManager2048::HomeBTNGameReset));
}

// RESTART and MENU call the same UI manager methods as the buttons on the overlay, so a change to
// either method affects both places.
void BuildPausePanel(GameObject* canvas, UIManager2048* ui) {
    const kit::PanelDesign pause = kit::PauseDesign(
        {{"unpauseFalling", "RESUME", kit::Bind(ui, &UIManager2048::unpauseFalling), true},
         {"RestartGame", "RESTART", kit::Bind(ui, &UIManager2048::RestartGame)},
         {"HomeBTNGameReset", "MENU", kit::Bind(ui, &UIManager2048::HomeBTNGameReset)}},
        "The tile waits for you.");
    ui->pausePanel = kit::BuildResultPanel(canvas, theme, pause).panel;
}

// Builds the character screen on a canvas of its own and fills two lists in step: the manager's
// characters and the scroller's items. The scroller gets the manager, the swipe area and the
// labels and buttons it works with.
void BuildCharacterScreen(UIManager2048* ui, CharacterManager2048* manager) {
    GameObject* screen = kit::BuildGameCanvas(theme, "characterSelectionScreen", true, 20);
    ui->characterSelectionScreen = screen;
    kit::PlaceLabel("CharactersTitle", screen, "CHARACTERS", 84, theme.text, kTop, Below(170, 110),
                    {1000, 110}, true);
    kit::PlaceLabel("CharactersNote", screen, "Swipe or use the arrows to look around.", 40,
                    theme.textMuted, kTop, Below(260, 60), {1000, 60});

    auto* scroller = screen->AddComponent<CharacterScroller2048>();
    scroller->manager = manager;
    GameObject* stage =
        kit::Panel("carousel", screen, kTop, Below(720, 640), {1080, 640}, theme.bar, 0)
            ->gameObject();
    stage->GetComponent<Image>()->raycastTarget = false;
    scroller->swipeArea = stage;
    // Each item starts at the centre of the stage. Both lists are filled in this one loop, so an
    // index means the same character in each; adding to only one would break that.
    for (const CharacterDesign& d : FallingCharacters()) {
        GameObject* item = kit::Rect(d.name, stage, {0.5f, 0.5f}, {0, 0}, {220, 220});
        auto* picture =
            kit::Rect("picture", item, {0.5f, 0.5f}, {0, 0}, {220, 220})->AddComponent<Image>();
        picture->sprite = CharacterSprite(d);
        picture->raycastTarget = false;
        kit::Icon("Lock", item, {0.5f, 0.5f}, {0, 0}, 90, "lock", theme.accent)->raycastTarget =
            false;
        auto* c = item->AddComponent<Character2048>();
        c->characterName = d.name;
        c->price = d.price;
        c->isFree = d.isFree;
        manager->characters.push_back(c);
        scroller->items.push_back(item);
    }
    // 660 wide and centred, the name spans 210 to 870, which leaves 40 to each arrow button.
    scroller->characterNameText = kit::PlaceLabel("characterNameText", screen, "", 90, theme.text,
                                                  kTop, Below(1130, 110), {660, 110}, true);
    scroller->priceText = kit::PlaceLabel("priceText", screen, "", 44, theme.textMuted, kTop,
                                          Below(1225, 60), {1000, 60});
    Button* select = kit::TextButton("SelectCharacter", screen, kTop, Below(1370, 150), {620, 150},
                                     "SELECT", {theme.accent, theme.accentText, 60, 56},
                                     kit::Bind(scroller, &CharacterScroller2048::SelectCharacter));
    scroller->selectButton = select->gameObject();
    scroller->selectLabel = select->gameObject()->GetComponentInChildren<Text>(true);
    // Lies exactly over SELECT, so the scroller has to show one or the other; it holds the objects
    // of both for this.
    Button* unlock = kit::TextButton("UnlockCharacter", screen, kTop, Below(1370, 150), {620, 150},
                                     "UNLOCK", kit::Secondary(theme),
                                     kit::Bind(scroller, &CharacterScroller2048::UnlockCharacter));
    kit::Icon("Lock", unlock->gameObject(), {0, 0.5f}, {40, 0}, 70, "lock", theme.accent)
        ->raycastTarget = false;
    scroller->unlockButton = unlock->gameObject();
    kit::IconButton("PreviousCharacter", screen, {0, 1}, Below(1130, 130, 40), 130, "arrow_left",
                    theme.card, theme.text, kit::Bind(scroller, &CharacterScroller2048::Previous));
    kit::IconButton("NextCharacter", screen, {1, 1}, Below(1130, 130, -40), 130, "arrow_right",
                    theme.card, theme.text, kit::Bind(scroller, &CharacterScroller2048::Next));
    kit::TextButton("CloseCharacterSelectionScene", screen, kTop, Below(1560, 130), {620, 130},
                    "BACK", kit::Secondary(theme),
                    kit::Bind(ui, &UIManager2048::CloseCharacterSelectionScene));
    // Left and Right turn the characters; Up and Down reach BACK; Return
    // presses SELECT (or UNLOCK) unless the focus is elsewhere.
    auto* keys = kit::AddFocusScope(screen, {select, unlock});
    keys->returnPressesFirst = true;
    keys->leftRightMoveFocus = false;
    // Hidden only after everything on it is built and wired; it stays off until it is opened.
    screen->SetActive(false);
}

}  // namespace

// The order of the steps is part of the wiring: the board and the UI manager must exist before the
// helpers store pointers in them, and the board's cellsRoot must be set before its Start sorts the
// cells.
void Build2048FallingScene(Scene&) {
    GameObject* controller = GameObject::Create("GameManager2048");
    auto* game = controller->AddComponent<GameManager2048>();
    (void)game;
    ScoreManager2048::Ensure();
    SoundManager2048::Ensure();
    GameObject::Create("TileStyleHolder")->AddComponent<TileStyleHolder>()->TileStyles =
        FallingTileStyles();
    // Created early because the top bar takes it as a parameter; its help panel is built in the
    // last step.
    auto* tutorial =
        GameObject::Create("Tutorial2048Falling")->AddComponent<tovani::Tutorial2048Falling>();

    GameObject* canvas = kit::BuildGameCanvas(theme, "mainCanvas", false);

    auto* ui = controller->AddComponent<UIManager2048>();
    ui->mainCanvas = canvas;
    ui->tutorial = tutorial;
    auto* board = GameObject::Create("GameBroadManager2048")->AddComponent<GameBroadManager2048>();
    board->backrgroud = palette::kCellBackground;
    // The same pitch that places the cells, so that a glide covers exactly one cell.
    board->cellPitch = kPitch;
    auto* swipe = controller->AddComponent<SwipeControl2048>();
    swipe->board = board;
    auto* input = controller->AddComponent<InputManager2048>();
    input->swipe = swipe;
    input->board = board;

    // These calls draw from back to front: the overlay has to follow the score row, the well and
    // the mascot to cover them, and the pause panel comes after the overlay.
    BuildHeader(canvas, ui, tutorial);
    BuildScoreRow(canvas, board, ui);
    BuildWell(canvas, board, ui);
    BuildMascot(canvas, ui);
    BuildOverlay(canvas, ui);
    BuildPausePanel(canvas, ui);

    auto* manager =
        GameObject::Create("CharacterManager2048")->AddComponent<CharacterManager2048>();
    BuildCharacterScreen(ui, manager);
    // The manager reads the stored choice once its list is in place.
    manager->Load();

    // Added to the main canvas after the screens above so that it covers them, and left switched
    // off.
    Image* curtain = kit::Dimmer("whiteCurtain", canvas, palette::kCurtain);
    ui->whiteCurtain = curtain->gameObject();
    curtain->gameObject()->SetActive(false);

    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), palette::kTheme));
}

}  // namespace _2048FALLING
