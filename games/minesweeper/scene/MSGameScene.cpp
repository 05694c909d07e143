// The minesweeper scenes; see MSGameScene.h.
#include "games/minesweeper/scene/MSGameScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"
#include "games/minesweeper/Game.h"
#include "games/minesweeper/rules/Presets.h"
#include "games/minesweeper/scene/BestTimeLabel.h"
#include "games/minesweeper/scene/Board.h"
#include "games/minesweeper/scene/FlagModeHint.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "games/minesweeper/scene/Grid.h"
#include "games/minesweeper/scene/KeyPlayMS.h"
#include "games/minesweeper/scene/MSArt.h"
#include "games/minesweeper/scene/MSPalette.h"
#include "games/minesweeper/scene/Tile.h"
#include "games/minesweeper/scene/TopUIMS.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/ConfirmPanel.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/PausePanel.h"
#include "kit/SoundButtonMS.h"
#include "kit/SoundManagerMS.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "kit/Widgets.h"

namespace minesweeper {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace kit = tovani::kit;
namespace {

// ---------------------------------------------------------------- layout
// Canvas units (1080 x 1920); positions are offsets from the anchor, y up.

using kit::kCentre;
using kit::kRoundButton;
using kit::kTop;
using kit::kTopLeft;
using kit::kTopRight;

// The bar takes the top 440 canvas units and holds both rows: the cards of row two are centred 310
// down and 170 high, so they end at 395.
constexpr float kBarHeight = 440;
constexpr float kBarRadius = 56;
constexpr float kRowOneY = kit::kBarRowY;  // pause, title, sound, help
// Centre line of the cards, not their top edge; the card lambda in BuildTopBar adds half a card
// height to it.
constexpr float kRowTwoY = -310;           // the mine count, the clock, the flag switch
constexpr Vector2 kCardSize{316, 170};
// Centre to centre. With cards 316 wide this leaves 36 between neighbours, and the three cards
// span 352 * 2 + 316 = 1020 of the 1080 units across.
constexpr float kCardSpacing = 352;
// The hint and best-time distances run from the top of the screen to the middle of an 80-high
// label, hence the + 40 where the labels are placed.
constexpr float kHintFromTop = 1615;
constexpr float kBestFromTop = 1705;

// The board: its frame spans this many canvas units across, centred this far
// from the top of the screen.
constexpr float kTileSize = 1.0f;
constexpr float kFrameMargin = 0.32f;  // world units between the tiles and the frame's edge
constexpr float kFrameCanvasWidth = 1016;
// The tallest frame that leaves the bar above and the hint below clear.
constexpr float kFrameCanvasHeight = 1110;
// Depends on the bar, the frame height and the hint together: the tallest frame reaches from 1012
// - 555 = 457 to 1012 + 555 = 1567, between the bar's end at 440 and the hint's box, which starts
// at 1575. Changing one of these numbers means checking the others.
constexpr float kBoardCentreFromTop = 1012;
// The row of board sizes at the foot of the screen.
constexpr float kPresetRowFromTop = 1830;
constexpr Vector2 kPresetButton{240, 110};
// Centre to centre, so buttons 240 wide stand 18 apart.
constexpr float kPresetSpacing = 258;
constexpr float kBurstSize = 1.6f;  // tiles

const kit::Theme& Theme() {
    return palette::kTheme;
}

using kit::Below;
using kit::PlaceLabel;

// Places a square picture of `size` by `size`; the white default tint leaves the sprite's own
// colours as they are.
Image* PlaceSprite(const std::string& name, GameObject* parent, const engine::SpritePtr& sprite,
                   Vector2 anchor, Vector2 pos, float size, Color tint = Color::white()) {
    auto* img = kit::Rect(name, parent, anchor, pos, {size, size})->AddComponent<Image>();
    img->sprite = sprite;
    img->color = tint;
    // Pictures let presses through, so a press on the flag icon still reaches the button face
    // beneath it.
    img->raycastTarget = false;
    return img;
}

// ---------------------------------------------------------------- world

struct World {
    Board* board = nullptr;
};

// Builds the camera, the frame, the tile template and the board around the world origin, and
// returns the board so that the screen and the key play can be wired to it. The board gets a
// template and its dimensions here, not finished tiles.
World BuildWorld(const MSArt& art, const Preset& preset) {
    const int rows = preset.rows;
    const int cols = preset.cols;
    // Rows run along x and columns along y, so `rows` gives the width. Each tile brings one gap
    // with it and the last gap is taken off again: 9 tiles have 8 gaps between them.
    const float spanX = static_cast<float>(rows) * (kTileSize + Board::SPACE) - Board::SPACE;
    const float spanY = static_cast<float>(cols) * (kTileSize + Board::SPACE) - Board::SPACE;
    const float frameWidth = spanX + 2 * kFrameMargin;
    const float frameHeight = spanY + 2 * kFrameMargin;
    // The camera zooms out until the whole frame fits, however many tiles.
    const float unitsToCanvas =
        std::min(kFrameCanvasWidth / frameWidth, kFrameCanvasHeight / frameHeight);

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height in world units. A frame 10 wide and 10 high
    // gives min(101.6, 111) = 101.6 canvas units per world unit, so the size is 1920 / 203.2,
    // about 9.45. A frame 10 wide and 15 high is held by its height instead: 1110 / 15 = 74.
    cam->orthographicSize = engine::kCanvasHeight / (2 * unitsToCanvas);
    cam->backgroundColor = palette::kBackground;
    // Put the board's centre (the world origin) kBoardCentreFromTop below the top.
    const float originUp = engine::kCanvasHeight - kBoardCentreFromTop;
    // The board stays at the origin and the camera moves. originUp is 1920 - 1012 = 908, so the
    // camera rises by (960 - 908) = 52 canvas units, turned into world units, and the board shows
    // 52 units below the middle of the screen.
    camObj->transform()->SetLocalPosition(
        {0, (engine::kCanvasHeight / 2 - originUp) / unitsToCanvas, -10});

    GameObject* boardObj = GameObject::Create("Board");
    auto* frame =
        GameObject::Create("BoardFrame", boardObj)->AddComponent<engine::SpriteRenderer>();
    frame->sprite = art.frame;
    frame->size = {frameWidth, spanY + 2 * kFrameMargin};
    // Sorting orders on the board: frame -1, flag 1, the key cursor's marker 3 (set in
    // KeyPlayMS.cpp), explosion 5. A new layer has to find its place among these.
    frame->sortingOrder = -1;

    // The tile template waits inactive under the board; the board copies it.
    GameObject* tmpl = GameObject::Create("tile", boardObj);
    // Switched off before it gets its parts, so the template does not show up as an extra tile on
    // the board.
    tmpl->SetActive(false);
    auto* render = tmpl->AddComponent<engine::SpriteRenderer>();
    render->sprite = art.closed;
    render->size = {kTileSize, kTileSize};
    tmpl->AddComponent<engine::BoxCollider2D>()->size = {kTileSize, kTileSize};
    auto* tile = tmpl->AddComponent<Tile>();
    tile->numbers = art.numbers;
    tile->mine = art.mine;
    tile->closed = art.closed;
    tile->render = render;

    GameObject* flag = GameObject::Create("flag", tmpl);
    auto* flagRender = flag->AddComponent<engine::SpriteRenderer>();
    flagRender->sprite = art.flag;
    flagRender->size = {kTileSize, kTileSize};
    flagRender->sortingOrder = 1;
    tile->flag = flag;

    GameObject* burst = GameObject::Create("burst", tmpl);
    auto* burstRender = burst->AddComponent<engine::SpriteRenderer>();
    burstRender->sprite = art.burst;
    // Larger than its tile, so the explosion spills 0.3 tiles over each edge; its sorting order
    // keeps it above the neighbours' flags.
    burstRender->size = {kTileSize * kBurstSize, kTileSize * kBurstSize};
    burstRender->sortingOrder = 5;
    burst->AddComponent<BurstPop>();
    burst->SetActive(false);
    tile->burst = burst;

    auto* board = boardObj->AddComponent<Board>();
    // Width takes the rows and height the columns, matching spanX and spanY above. KeyPlayMS sizes
    // its cursor from the same two fields, so swapping them would part the tiles from both the
    // frame and the cursor.
    board->boardWidth = rows;
    board->boardHeight = cols;
    board->fixedMines = preset.mines;
    board->tile = tmpl;
    return {board};
}

// ---------------------------------------------------------------- top bar

void BuildTopBar(GameObject* canvas, GameUIMS* screen, tovani::SoundManagerMS* sound,
                 tovani::MSTutorial* tutorial, const MSArt& art) {
    kit::TopBarDesign design;
    design.title = "MINESWEEPER";
    design.onPause = kit::Bind(screen, &GameUIMS::Pause);
    design.sound = sound;
    // The pair keeps the names this screen's fields give it.
    design.soundOnName = "soundOnButton";
    design.soundOffName = "soundOffButton";
    design.tutorial = tutorial;
    design.height = kBarHeight;
    const kit::TopBar bar = kit::BuildTopBar(canvas, Theme(), design);
    screen->soundOnButton = bar.soundPair->MSSoundOffButtonGame.get();
    screen->soundOffButton = bar.soundPair->MSSoundOnButtonGame.get();

    // Row two: three cards.
    const Vector2 cardAnchor = kTop;
    auto card = [&](const std::string& name, float x, Color face) {
        // A card's position is given by its top edge, so half the height is added to the row's
        // centre line: -310 + 85 = -225.
        return kit::Panel(name, canvas, cardAnchor, {x, kRowTwoY + kCardSize.y / 2}, kCardSize,
                          face, 36)
            ->gameObject();
    };
    GameObject* mines = card("MineCount", -kCardSpacing, palette::kCard);
    PlaceSprite("MineIcon", mines, art.mineIcon, {0, 0.5f}, {18, 0}, 104);
    screen->mineText = PlaceLabel("mineText", mines, "00", 84, palette::kText, {1, 0.5f}, {-20, 0},
                                  {180, 120}, true, TextAnchor::MiddleCenter);

    GameObject* clock = card("Clock", 0, palette::kCard);
    kit::Icon("ClockIcon", clock, {0, 0.5f}, {20, 0}, 54, "clock", palette::kTextMuted);
    screen->time = PlaceLabel("time", clock, "00:00", 64, palette::kText, {1, 0.5f}, {-12, 0},
                              {226, 120}, true, TextAnchor::MiddleCenter);

    // The flag-mode switch: two faces in the same place, one shown at a time.
    auto face = [&](const std::string& name, Color color, Color textColor, const std::string& state,
                    float flagAlpha, void (GameUIMS::*handler)()) {
        GameObject* g = card(name, kCardSpacing, color);
        auto* b = g->AddComponent<Button>();
        // Relies on kit::Panel having put an Image on the card's own object; the button uses that
        // one as its graphic.
        b->targetGraphic = g->GetComponent<Image>();
        b->onClick.AddListener(kit::Bind(screen, handler));
        PlaceSprite("FlagIcon", g, art.flag, {0, 0.5f}, {6, 6}, 128,
                    Color::white().WithAlpha(flagAlpha));
        PlaceLabel("Caption", g, "FLAG", 40, textColor, {1, 0.5f}, {-22, 30}, {170, 56}, true);
        PlaceLabel("State", g, state, 50, textColor, {1, 0.5f}, {-22, -30}, {170, 64}, true);
        return g;
    };
    // A press on the "on" face turns flag mode off, and the other way round.
    screen->flagOff =
        face("flagOff", palette::kCard, palette::kTextMuted, "OFF", 0.55f, &GameUIMS::FlagModeOn);
    screen->flagOn =
        face("flagOn", palette::kAccent, palette::kAccentText, "ON", 1.f, &GameUIMS::FlagModeOff);
    // The scene opens with flag mode off, so the face that turns it on is the one left showing.
    screen->flagOn->SetActive(false);

    // Under the board: what a tap does now.
    auto* hint = PlaceLabel("TapHint", canvas, "", 42, palette::kTextMuted, kTop,
                            {0, -kHintFromTop + 40}, {1000, 80});
    // The label is built empty and handed to the component that sits on the same object.
    hint->gameObject()->AddComponent<FlagModeHint>()->text = hint;
    auto* best = PlaceLabel("BestTimeLabel", canvas, "", 46, palette::kAccent, kTop,
                            {0, -kBestFromTop + 40}, {1000, 80}, true);
    auto* bestLabel = best->gameObject()->AddComponent<BestTimeLabel>();
    bestLabel->text = best;
    screen->bestTimeLabel = bestLabel;
}

// A row of the board sizes; the chosen one is lit. Choosing another starts
// a new game on it.
void BuildPresetRow(GameObject* canvas, GameUIMS* screen, int chosen) {
    // Centres the row whatever the number of presets: four would start at -258 * 3 / 2 = -387 and
    // stand at -387, -129, 129 and 387.
    const float first = -kPresetSpacing * static_cast<float>(kPresetCount - 1) / 2;
    for (int i = 0; i < kPresetCount; ++i) {
        const Preset& p = kPresets[i];
        const bool on = i == chosen;
        kit::ButtonStyle style = on ? kit::Primary(Theme()) : kit::Secondary(Theme());
        style.fontSize = 36;
        style.radius = 30;
        // The handler keeps a Ref instead of the raw pointer, so it can find out at press time
        // whether the screen still exists.
        engine::Ref<GameUIMS> ui = screen;
        kit::TextButton("Preset" + std::string(p.id), canvas, kTop,
                        {first + kPresetSpacing * static_cast<float>(i),
                         -kPresetRowFromTop + kPresetButton.y / 2},
                        kPresetButton, std::string(p.name), style, [ui, i] {
                            // The choice must be stored before the restart, because
                            // BuildMSGameScene reads ChosenPreset when it builds the board.
                            // Pressing the lit button takes the same path and starts a new game on
                            // the same size.
                            ChoosePreset(i);
                            if (GameUIMS* s = ui.get()) s->Restart();
                        });
    }
}

// ---------------------------------------------------------------- panels

void BuildPanels(GameObject* canvas, GameUIMS* screen, const MSArt& art) {
    // Bound once and shared, so a button with the same job behaves alike on each panel that
    // carries it.
    const auto resume = kit::Bind(screen, &GameUIMS::Resume);
    const auto restart = kit::Bind(screen, &GameUIMS::Restart);
    const auto menu = kit::Bind(screen, &GameUIMS::GoTop);
    const auto undo = kit::Bind(screen, &GameUIMS::UndoMove);

    kit::PanelDesign pause = kit::PauseDesign({{"Resume", "RESUME", resume, true},
                                               {"Restart", "NEW GAME", restart},
                                               {"GoTop", "MENU", menu}},
                                              "The clock is stopped.");
    pause.iconSize = 110;
    const kit::ResultPanel paused = kit::BuildResultPanel(canvas, Theme(), pause);
    screen->pausePanel = paused.panel;
    // Return presses each panel's first (primary) button.
    kit::SetDefaultButton(paused.panel, paused.buttons.front());

    kit::PanelDesign clear;
    clear.name = "gameClearPanel";
    clear.icon = "trophy";
    clear.iconSize = 150;
    clear.title = "YOU WIN!";
    clear.titleColor = palette::kWin;
    // The order of these rows fixes the indexes used below: values[0] is the time and values[1]
    // the best time. A row put in front would shift both.
    clear.rows = {{"TIME", "timeGameOver", "00:00"}, {"BEST", "bestTime", "00:00", true}};
    clear.buttons = {{"Restart", "PLAY AGAIN", restart, true}, {"GoTop", "MENU", menu}};
    const kit::ResultPanel won = kit::BuildResultPanel(canvas, Theme(), clear);
    screen->gameClearPanel = won.panel;
    screen->timeGameOver = won.values[0];
    screen->bestTime = won.values[1];
    kit::SetDefaultButton(won.panel, won.buttons.front());

    kit::PanelDesign over;
    over.name = "gameOverPanel";
    over.icon = "burst";
    over.iconSprite = art.burst;
    over.iconSize = 240;
    over.title = "BOOM!";
    over.titleColor = palette::kLose;
    over.note = "You stepped on a mine.";
    // This is the one panel with an undo button: UndoMove can take back the move that set off the
    // mine and let the game go on.
    over.buttons = {{"Restart", "TRY AGAIN", restart, true},
                    {"UndoMove", "UNDO", undo},
                    {"GoTop", "MENU", menu}};
    const kit::ResultPanel lost = kit::BuildResultPanel(canvas, Theme(), over);
    screen->gameOverPanel = lost.panel;
    kit::SetDefaultButton(lost.panel, lost.buttons.front());
    // KeyPlayMS::Start hands this panel to its input gate, so the field has to be filled before
    // the components start.
    screen->confirmPanel = kit::BuildConfirmPanel(canvas, Theme());
}

}  // namespace

// Builds the game scene in order of need: the controller's tutorial goes to the top bar and the
// help panel, the board to the screen, and the key play comes last because it needs the board and
// the help panel.
void BuildMSGameScene(engine::Scene&) {
    const MSArt& art = MSArt::Shared();

    auto* tutorial =
        kit::PlaceGameController<GameManagerMS, tovani::MSTutorial>("GameManagerMS").help;

    tovani::SoundManagerMS* sound = tovani::PlaceSoundManagerMS();
    // Has to stay a reference to an element of kPresets. The index of the lit button is found
    // below by subtracting the array's start from its address, so a reference to the third element
    // gives 2, while a copy would give a meaningless number.
    const Preset& chosen = ChosenPreset();
    const World world = BuildWorld(art, chosen);

    GameObject* canvas = engine::Canvas::CreateRoot("GameUI", 10);
    auto* screen = canvas->AddComponent<GameUIMS>();
    screen->board = world.board;
    BuildTopBar(canvas, screen, sound, tutorial, art);
    BuildPresetRow(canvas, screen, static_cast<int>(&chosen - kPresets));
    BuildPanels(canvas, screen, art);

    GameObject* helpPanel = tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game()));

    // KeyPlayMS finds the screen by its type when it starts, so a GameUIMS must be in the scene by
    // then; that is why no pointer to it is set here.
    auto* keys = world.board->gameObject()->AddComponent<KeyPlayMS>();
    keys->board = world.board;
    // The marker is made a child of the board because ShowMarker copies a tile's local position
    // straight onto it, which fits as long as both have the same parent.
    keys->marker = KeyPlayMS::BuildMarker(world.board, kTileSize, palette::kAccent);
    keys->helpPanel = helpPanel;
}

void BuildMSTitleScene(engine::Scene&) {
    const MSArt& art = MSArt::Shared();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->backgroundColor = palette::kBackground;
    GameObject* controller = GameObject::Create("TopUIMS");
    controller->AddComponent<tovani::BackToStartMenu>();
    tovani::PlaceSoundManagerMS();

    GameObject* canvas = engine::Canvas::CreateRoot("TitleUI", 10);
    // A field of closed tiles fills in behind the title.
    GameObject* cellTemplate = kit::Rect("cell", canvas, kCentre, {0, 0}, {100, 100});
    auto* cellImage = cellTemplate->AddComponent<Image>();
    cellImage->sprite = art.closed;
    cellImage->raycastTarget = false;
    // The template hangs under the canvas, outside the grid object, so the layout does not count
    // it as a cell.
    cellTemplate->SetActive(false);
    GameObject* gridObj = kit::Rect("grid_object", canvas, kCentre, {0, 0}, {1000, 1000});
    auto* layout = gridObj->AddComponent<engine::GridLayoutGroup>();
    layout->spacing = {12, 12};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Must equal grid->x below: the layout breaks its lines by this count, while Grid works out
    // the cell size from its own.
    layout->constraintCount = 8;
    auto* grid = gridObj->AddComponent<Grid>();
    grid->cell = cellTemplate;
    grid->x = 8;
    grid->y = 8;
    // 64 cells in one second is one about every 16 ms. Eight columns with seven gaps of 12 in 1000
    // units make each cell (1000 - 84) / 8 = 114.5 wide.
    grid->effectTime = 1.0f;
    grid->square = true;

    auto* top = controller->AddComponent<TopUIMS>();
    top->gameScene = kMSGameScene;
    GameObject* titleCard =
        kit::Panel("TitleCard", canvas, kCentre, {0, 0}, {900, 700}, palette::kPanel, 60)
            ->gameObject();
    // Below is given each item's own height as its second number, so resizing an item on this card
    // means changing both places.
    PlaceSprite("MineIcon", titleCard, art.mineIcon, kTop, Below(130, 180), 180);
    PlaceLabel("Title", titleCard, "MINESWEEPER", 96, palette::kText, kTop, Below(310, 120),
               {860, 120}, true);
    top->newGame = kit::TextButton("newGame", titleCard, kTop, Below(455, kit::kPanelButton.y),
                                   kit::kPanelButton, "NEW GAME", kit::Primary(Theme()));
    top->howToPlay = kit::TextButton("howToPlay", titleCard, kTop,
                                     Below(455 + kit::kPanelButtonGap, kit::kPanelButton.y),
                                     kit::kPanelButton, "HOW TO PLAY", kit::Secondary(Theme()));

    const kit::DimmedCard htp =
        kit::BuildDimmedCard("howToPlayPanel", canvas, Theme(), {920, 1500});
    GameObject* panel = htp.panel;
    GameObject* card = htp.card;
    PlaceLabel("Title", card, "HOW TO PLAY", 72, palette::kText, kTop, Below(110, 100), {800, 100},
               true);
    std::string text;
    for (std::string_view page : Game().helpPages) {
        // Puts a blank line between pages but none before the first: pages A and B become A, blank
        // line, B.
        if (!text.empty()) text += "\n\n";
        text += page;
    }
    auto* body = kit::Label("Body", card, text, 40, palette::kText, TextAnchor::UpperCenter);
    // The text hangs from the top of a fixed box that ends 1250 down the 1500-high card, which
    // leaves the last 250 for the close button.
    body->transform()->Anchor(kTop, {0, -200}, {800, 1050});
    top->htpClose = kit::TextButton("htpClose", card, {0.5f, 0}, {0, 60}, kit::kPanelButton,
                                    "CLOSE", kit::Primary(Theme()));
    // The outer panel is handed over, not the card inside it, so the dimming shows and hides
    // together with the card.
    top->howToPlayPanel = panel;
}

}  // namespace minesweeper
