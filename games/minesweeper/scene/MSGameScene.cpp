// The minesweeper scenes; see MSGameScene.h.
#include "games/minesweeper/scene/MSGameScene.h"

#include <functional>
#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"
#include "games/minesweeper/scene/BestTimeLabel.h"
#include "games/minesweeper/scene/Board.h"
#include "games/minesweeper/scene/FlagModeHint.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "games/minesweeper/scene/Grid.h"
#include "games/minesweeper/scene/MSArt.h"
#include "games/minesweeper/scene/MSPalette.h"
#include "games/minesweeper/scene/Tile.h"
#include "games/minesweeper/scene/TopUIMS.h"
#include "kit/BackToStartMenu.h"
#include "kit/Widgets.h"
#include "kit/SoundButtonMS.h"
#include "kit/SoundManagerMS.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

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

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};

constexpr float kBarHeight = 440;
constexpr float kBarRadius = 56;
constexpr float kRowOneY = -100;  // pause, title, sound, help
constexpr float kRoundButton = 118;
constexpr float kRowTwoY = -310;  // the mine count, the clock, the flag switch
constexpr Vector2 kCardSize{316, 170};
constexpr float kCardSpacing = 352;
constexpr float kHintFromTop = 1615;
constexpr float kBestFromTop = 1705;

// The board: its frame spans this many canvas units across, centred this far
// from the top of the screen.
constexpr float kTileSize = 1.0f;
constexpr float kFrameMargin = 0.32f;  // world units between the tiles and the frame's edge
constexpr float kFrameCanvasWidth = 1016;
constexpr float kBoardCentreFromTop = 1012;
constexpr float kBurstSize = 1.6f;  // tiles

constexpr Vector2 kPanelButton{620, 132};
constexpr float kPanelButtonGap = 155;

kit::ButtonStyle Primary() {
    return {palette::kAccent, palette::kAccentText, 50, 44};
}
kit::ButtonStyle Secondary() {
    return {palette::kCardHigh, palette::kText, 50, 44};
}

Text* PlaceLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                 Color color, Vector2 anchor, Vector2 pos, Vector2 box, bool bold = false,
                 TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = kit::Label(name, parent, text, size, color, align);
    t->transform()->Anchor(anchor, pos, box);
    t->bold = bold;
    t->wrap = false;
    return t;
}

Image* PlaceSprite(const std::string& name, GameObject* parent, const engine::SpritePtr& sprite,
                   Vector2 anchor, Vector2 pos, float size, Color tint = Color::white()) {
    auto* img = kit::Rect(name, parent, anchor, pos, {size, size})->AddComponent<Image>();
    img->sprite = sprite;
    img->color = tint;
    img->raycastTarget = false;
    return img;
}

// ---------------------------------------------------------------- world

struct World {
    Board* board = nullptr;
};

World BuildWorld(const MSArt& art) {
    const int rows = 9;
    const int cols = 9;
    const float spanX = static_cast<float>(rows) * (kTileSize + Board::SPACE) - Board::SPACE;
    const float spanY = static_cast<float>(cols) * (kTileSize + Board::SPACE) - Board::SPACE;
    const float frameWidth = spanX + 2 * kFrameMargin;
    const float unitsToCanvas = kFrameCanvasWidth / frameWidth;

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = engine::kCanvasHeight / (2 * unitsToCanvas);
    cam->backgroundColor = palette::kBackground;
    // Put the board's centre (the world origin) kBoardCentreFromTop below the top.
    const float originUp = engine::kCanvasHeight - kBoardCentreFromTop;
    camObj->transform()->SetLocalPosition(
        {0, (engine::kCanvasHeight / 2 - originUp) / unitsToCanvas, -10});

    GameObject* boardObj = GameObject::Create("Board");
    auto* frame =
        GameObject::Create("BoardFrame", boardObj)->AddComponent<engine::SpriteRenderer>();
    frame->sprite = art.frame;
    frame->size = {frameWidth, spanY + 2 * kFrameMargin};
    frame->sortingOrder = -1;

    // The tile template waits inactive under the board; the board copies it.
    GameObject* tmpl = GameObject::Create("tile", boardObj);
    tmpl->SetActive(false);
    auto* render = tmpl->AddComponent<engine::SpriteRenderer>();
    render->sprite = art.closed;
    render->size = {kTileSize, kTileSize};
    tmpl->AddComponent<engine::BoxCollider2D>()->size = {kTileSize, kTileSize};
    auto* tile = tmpl->AddComponent<Tile>();
    tile->numbers = art.numbers;
    tile->mine = art.mine;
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
    burstRender->size = {kTileSize * kBurstSize, kTileSize * kBurstSize};
    burstRender->sortingOrder = 5;
    burst->AddComponent<BurstPop>();
    burst->SetActive(false);
    tile->burst = burst;

    auto* board = boardObj->AddComponent<Board>();
    board->boardWidth = rows;
    board->boardHeight = cols;
    board->tile = tmpl;
    return {board};
}

// ---------------------------------------------------------------- top bar

void BuildTopBar(GameObject* canvas, GameUIMS* screen, tovani::SoundManagerMS* sound,
                 tovani::MSTutorial* tutorial, const MSArt& art) {
    GameObject* bar =
        kit::Panel("TopBar", canvas, kTop, {0, kBarRadius},
                  {engine::kCanvasWidth, kBarHeight + kBarRadius}, palette::kBar, kBarRadius)
            ->gameObject();
    bar->GetComponent<Image>()->raycastTarget = true;  // presses on the bar never reach the board

    // Row one: pause, the title, sound and help.
    kit::IconButton("Pause", canvas, kTopLeft, {40, kRowOneY + kRoundButton / 2}, kRoundButton,
                   "pause", palette::kCard, palette::kText, kit::Bind(screen, &GameUIMS::Pause));
    PlaceLabel("Title", canvas, "MINESWEEPER", 52, palette::kText, kTop, {0, kRowOneY + 50},
               {520, 100}, true);
    auto* pair = tovani::PlaceSoundButtonsMS(canvas, sound, kTopRight,
                                             {-40 - kRoundButton - 28, kRowOneY + kRoundButton / 2},
                                             kRoundButton, palette::kCard, palette::kText);
    // The pair keeps the names this screen's fields give it.
    pair->MSSoundOffButtonGame->name = "soundOnButton";  // shown while sound is on
    pair->MSSoundOnButtonGame->name = "soundOffButton";  // shown while sound is off
    screen->soundOnButton = pair->MSSoundOffButtonGame.get();
    screen->soundOffButton = pair->MSSoundOnButtonGame.get();
    tovani::BuildTutorialOpenButton(tutorial, canvas, kTopRight, {-40, kRowOneY + kRoundButton / 2},
                                    kRoundButton, palette::kCard, palette::kText);

    // Row two: three cards.
    const Vector2 cardAnchor = kTop;
    auto card = [&](const std::string& name, float x, Color face) {
        return kit::Panel(name, canvas, cardAnchor, {x, kRowTwoY + kCardSize.y / 2}, kCardSize, face,
                         36)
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
    screen->flagOn->SetActive(false);

    // Under the board: what a tap does now.
    auto* hint = PlaceLabel("TapHint", canvas, "", 42, palette::kTextMuted, kTop,
                            {0, -kHintFromTop + 40}, {1000, 80});
    hint->gameObject()->AddComponent<FlagModeHint>()->text = hint;
    auto* best = PlaceLabel("BestTimeLabel", canvas, "", 46, palette::kAccent, kTop,
                            {0, -kBestFromTop + 40}, {1000, 80}, true);
    best->gameObject()->AddComponent<BestTimeLabel>()->text = best;
}

// ---------------------------------------------------------------- panels

GameObject* PanelCard(const std::string& name, GameObject* canvas, Vector2 size) {
    GameObject* panel = kit::Dimmer(name, canvas, palette::kDimmer)->gameObject();
    kit::Panel("Card", panel, kCentre, {0, 0}, size, palette::kPanel, 60);
    return panel;
}

GameObject* CardOf(GameObject* panel) {
    return panel->FindChild("Card");
}

// Panel contents are placed by their centre, measured down from the card's top.
Vector2 Below(float centreFromTop, float height) {
    return {0, -centreFromTop + height / 2};
}

void AddButton(const std::string& handlerName, GameObject* card, float centreFromTop,
               const std::string& label, const kit::ButtonStyle& style,
               std::function<void()> onClick) {
    kit::TextButton(handlerName, card, kTop, Below(centreFromTop, kPanelButton.y), kPanelButton,
                   label, style, std::move(onClick));
}

void BuildPausePanel(GameObject* canvas, GameUIMS* screen) {
    GameObject* panel = PanelCard("pausePanel", canvas, {820, 920});
    GameObject* card = CardOf(panel);
    kit::Icon("PauseIcon", card, kTop, Below(110, 110), 110, "pause", palette::kAccent);
    PlaceLabel("Title", card, "PAUSED", 84, palette::kText, kTop, Below(250, 110), {700, 110},
               true);
    PlaceLabel("Note", card, "The clock is stopped.", 42, palette::kTextMuted, kTop, Below(335, 60),
               {700, 60});
    AddButton("Resume", card, 480, "RESUME", Primary(), kit::Bind(screen, &GameUIMS::Resume));
    AddButton("Restart", card, 480 + kPanelButtonGap, "NEW GAME", Secondary(),
              kit::Bind(screen, &GameUIMS::Restart));
    AddButton("GoTop", card, 480 + 2 * kPanelButtonGap, "MENU", Secondary(),
              kit::Bind(screen, &GameUIMS::GoTop));
    panel->SetActive(false);
    screen->pausePanel = panel;
}

void BuildClearPanel(GameObject* canvas, GameUIMS* screen) {
    GameObject* panel = PanelCard("gameClearPanel", canvas, {820, 940});
    GameObject* card = CardOf(panel);
    kit::Icon("TrophyIcon", card, kTop, Below(115, 150), 150, "trophy", palette::kAccent);
    PlaceLabel("Title", card, "YOU WIN!", 90, palette::kWin, kTop, Below(280, 120), {700, 120},
               true);
    constexpr float kColumn = 180;
    auto column = [](float x, float centreFromTop, float height) {
        return Vector2{x, -centreFromTop + height / 2};
    };
    PlaceLabel("TimeCaption", card, "TIME", 40, palette::kTextMuted, kTop,
               column(-kColumn, 390, 56), {300, 56});
    screen->timeGameOver = PlaceLabel("timeGameOver", card, "00:00", 84, palette::kText, kTop,
                                      column(-kColumn, 470, 110), {340, 110}, true);
    PlaceLabel("BestCaption", card, "BEST", 40, palette::kTextMuted, kTop, column(kColumn, 390, 56),
               {300, 56});
    screen->bestTime = PlaceLabel("bestTime", card, "00:00", 84, palette::kAccent, kTop,
                                  column(kColumn, 470, 110), {340, 110}, true);
    AddButton("Restart", card, 650, "PLAY AGAIN", Primary(), kit::Bind(screen, &GameUIMS::Restart));
    AddButton("GoTop", card, 650 + kPanelButtonGap, "MENU", Secondary(),
              kit::Bind(screen, &GameUIMS::GoTop));
    panel->SetActive(false);
    screen->gameClearPanel = panel;
}

void BuildOverPanel(GameObject* canvas, GameUIMS* screen, const MSArt& art) {
    GameObject* panel = PanelCard("gameOverPanel", canvas, {820, 870});
    GameObject* card = CardOf(panel);
    PlaceSprite("BurstIcon", card, art.burst, kTop, Below(150, 240), 240);
    PlaceLabel("Title", card, "BOOM!", 96, palette::kLose, kTop, Below(345, 120), {700, 120}, true);
    PlaceLabel("Note", card, "You stepped on a mine.", 44, palette::kTextMuted, kTop,
               Below(435, 60), {740, 60});
    AddButton("Restart", card, 580, "TRY AGAIN", Primary(), kit::Bind(screen, &GameUIMS::Restart));
    AddButton("GoTop", card, 580 + kPanelButtonGap, "MENU", Secondary(),
              kit::Bind(screen, &GameUIMS::GoTop));
    panel->SetActive(false);
    screen->gameOverPanel = panel;
}

tovani::HelpContent Help() {
    tovani::HelpContent help;
    help.title = "HOW TO PLAY";
    help.icon = "mine";
    help.pages = {
        "Tap a tile to open it.\n\nA number tells how many of the eight tiles around it hide a "
        "mine. "
        "A tile with no mines around it opens its empty neighbours too.",
        "Think a tile hides a mine? Switch FLAG on at the top, then tap the tile to plant a flag. "
        "Tap it again to lift the flag.\n\nSwitch FLAG off to open tiles again.",
        "Open every tile that is not a mine to win. Tap a mine and it all blows up!\n\n"
        "The clock stops while you pause. Beat your best time.",
    };
    return help;
}

}  // namespace

void BuildMSGameScene(engine::Scene&) {
    const MSArt& art = MSArt::Shared();

    GameObject* controller = GameObject::Create("GameManagerMS");
    controller->AddComponent<GameManagerMS>();
    controller->AddComponent<tovani::BackToStartMenu>();
    auto* tutorial = controller->AddComponent<tovani::MSTutorial>();

    tovani::SoundManagerMS* sound = tovani::PlaceSoundManagerMS();
    const World world = BuildWorld(art);

    GameObject* canvas = engine::Canvas::CreateRoot("GameUI", 10);
    auto* screen = canvas->AddComponent<GameUIMS>();
    screen->board = world.board;
    BuildTopBar(canvas, screen, sound, tutorial, art);
    BuildPausePanel(canvas, screen);
    BuildClearPanel(canvas, screen);
    BuildOverPanel(canvas, screen, art);

    tovani::BuildTutorialPanel(tutorial, Help());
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
    cellTemplate->SetActive(false);
    GameObject* gridObj = kit::Rect("grid_object", canvas, kCentre, {0, 0}, {1000, 1000});
    auto* layout = gridObj->AddComponent<engine::GridLayoutGroup>();
    layout->spacing = {12, 12};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 8;
    auto* grid = gridObj->AddComponent<Grid>();
    grid->cell = cellTemplate;
    grid->x = 8;
    grid->y = 8;
    grid->effectTime = 1.0f;
    grid->square = true;

    auto* top = controller->AddComponent<TopUIMS>();
    top->gameScene = kMSGameScene;
    GameObject* titleCard =
        kit::Panel("TitleCard", canvas, kCentre, {0, 0}, {900, 700}, palette::kPanel, 60)
            ->gameObject();
    PlaceSprite("MineIcon", titleCard, art.mineIcon, kTop, Below(130, 180), 180);
    PlaceLabel("Title", titleCard, "MINESWEEPER", 96, palette::kText, kTop, Below(310, 120),
               {860, 120}, true);
    top->newGame = kit::TextButton("newGame", titleCard, kTop, Below(455, kPanelButton.y),
                                  kPanelButton, "NEW GAME", Primary());
    top->howToPlay =
        kit::TextButton("howToPlay", titleCard, kTop, Below(455 + kPanelButtonGap, kPanelButton.y),
                       kPanelButton, "HOW TO PLAY", Secondary());

    GameObject* panel = PanelCard("howToPlayPanel", canvas, {920, 1500});
    GameObject* card = CardOf(panel);
    PlaceLabel("Title", card, "HOW TO PLAY", 72, palette::kText, kTop, Below(110, 100), {800, 100},
               true);
    std::string text;
    for (const std::string& page : Help().pages) text += (text.empty() ? "" : "\n\n") + page;
    auto* body = kit::Label("Body", card, text, 40, palette::kText, TextAnchor::UpperCenter);
    body->transform()->Anchor(kTop, {0, -200}, {800, 1050});
    top->htpClose =
        kit::TextButton("htpClose", card, {0.5f, 0}, {0, 60}, kPanelButton, "CLOSE", Primary());
    top->howToPlayPanel = panel;
}

}  // namespace minesweeper
