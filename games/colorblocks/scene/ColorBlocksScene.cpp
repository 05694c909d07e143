// Builds the Color Blocks scene; see ColorBlocksScene.h.
//
// World space: the camera shows 22.5 x 40 units (1 unit = 48 canvas units);
// the 10 x 10 board (cells 2 units apart) fills the middle, the bar's three
// slots lie below it. The canvas above carries the header, the start and
// game-over screens, the pause dialog, the no-more-moves notice and the
// skin screen.
#include "games/colorblocks/scene/ColorBlocksScene.h"

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"
#include "games/colorblocks/Game.h"
#include "games/colorblocks/scene/BlockSkins.h"
#include "games/colorblocks/scene/BlocksPalette.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"
#include "games/colorblocks/scene/CharacterScrollerBlocks.h"
#include "games/colorblocks/scene/CoinManager.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/GridUnitBlocks.h"
#include "games/colorblocks/scene/PentominoBar.h"
#include "games/colorblocks/scene/ScoreManagerBlocks.h"
#include "games/colorblocks/scene/SoundManagerBlocks.h"
#include "games/colorblocks/scene/UIManagerBlocks.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/KeyCursor.h"
#include "kit/PausePanel.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "kit/Widgets.h"

using namespace engine;
namespace kit = tovani::kit;
namespace pal = colorblocks::palette;

namespace colorblocks {
namespace {

// Assembles the whole scene in code: BuildColorBlocksScene creates the controller and the run-wide
// keepers, then the world objects, then the canvas with one builder per screen. Each builder
// creates its objects and hands references to the GameManagerBlocks, UIManagerBlocks or
// CharacterScrollerBlocks that will drive them, so the wiring is done here and not by name lookups
// at run time. Layout is given in canvas units from the top edge, and WorldY turns those into
// world heights so that sprites and canvas widgets line up.
constexpr float kUnit = 48;        // canvas units per world unit
// Tied to kUnit: 2 * 20 * 48 = 1920 canvas units, the full canvas height. Changing one without the
// other shifts the world against the canvas.
constexpr float kCameraSize = 20;  // half the view height in world units
constexpr float kBoardCentreFromTop = 880;
constexpr float kBarCentreFromTop = 1590;
constexpr float kSlotGap = 7.5f;          // world units between slot centres
constexpr Vector2 kTraySize{7.2f, 8.2f};  // world units
constexpr float kRoundButton = 110;
// Only a default: CoinManager falls back to it when no count is stored, so a new value does not
// alter a balance already saved.
constexpr int kInitialCoins = 600;

// World y of a point `fromTop` canvas units below the screen's top edge.
float WorldY(float fromTop) {
    // World y grows upwards from the screen's middle, so the board centre at 880 gives (960 - 880)
    // / 48, about 1.67, and the bar centre at 1590 gives -13.125.
    return (kCanvasHeight / 2 - fromTop) / kUnit;
}

// Anchor at the middle of the top edge; offsets from it are negative to go down.
Vector2 Top() {
    return {0.5f, 1};
}

kit::ButtonStyle PrimaryButton() {
    return {pal::kAccent, pal::kAccentText, 54, 44};
}
kit::ButtonStyle SecondaryButton() {
    return {Color::Hex(0x2D3A63), pal::kText, 48, 44};
}

// Bold text kept on one line: wrapping is off, so the box has to be wide enough for the longest
// text it will show.
Text* Bold(const std::string& name, GameObject* parent, const std::string& text, int size,
           Color color, Vector2 anchor, Vector2 pos, Vector2 box) {
    Text* t = kit::Label(name, parent, text, size, color);
    t->bold = true;
    t->wrap = false;
    t->transform()->Anchor(anchor, pos, box);
    return t;
}

// An invisible parent filling its own parent. Anchors inside it therefore act as if set on the
// screen, and one SetActive shows or hides the whole group.
GameObject* Container(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch();
    return g;
}

// Every screen button also plays the button sound.
std::function<void()> Clicked(UIManagerBlocks* ui, void (UIManagerBlocks::*handler)()) {
    // The handler outlives this call, so it holds a Ref and looks the manager up at each click;
    // once the manager is gone, a click does nothing.
    Ref<UIManagerBlocks> ref = ui;
    return [ref, handler] {
        if (UIManagerBlocks* u = ref.get()) {
            u->ButtonClickSound();
            (u->*handler)();
        }
    };
}

// The sorting order decides what covers what: the board frame and trays use -5 to lie beneath
// sprites of a higher order, such as the cells.
SpriteRenderer* WorldSprite(const std::string& name, GameObject* parent, Vector3 at, Vector2 size,
                            SpritePtr sprite, Color color, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(at);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->size = size;
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// Two states: Idle poses nothing and loops, while NewScore scales the label once. Only the way
// back is defined here, so whoever holds the animator has to start NewScore itself.
void DefineScorePop(Animator& animator) {
    animator.AddState({"Idle", 1.0f, true, [](GameObject&, float) {}});
    animator.AddState({"NewScore", 0.3f, false, [](GameObject& g, float t) {
                           // The divisor is the state's length from the line above; change both
                           // together, or the punch is cut short or ends early.
                           const float p = std::clamp(t / 0.3f, 0.0f, 1.0f);
                           const float s = 1 + 0.28f * Evaluate(Ease::Punch, p);
                           g.transform()->SetLocalScale({s, s, 1});
                       }});
    animator.SetDefaultState("Idle");
    Animator::Transition back;
    back.from = "NewScore";
    back.to = "Idle";
    // Returns to Idle when the state has played out, with no trigger needed.
    back.onEnd = true;
    animator.AddTransition(back);
}

// ---------------------------------------------------------------- world

void BuildWorld(GameManagerBlocks* gm) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<Camera>();
    cam->orthographicSize = kCameraSize;
    cam->backgroundColor = pal::kBackground;

    const float boardY = WorldY(kBoardCentreFromTop);
    GameObject* board = GameObject::Create("Board");
    GameObject* anchor = GameObject::Create("gridAnchor", board);
    anchor->transform()->SetPosition({0, boardY, 0});
    // The cells span 9 * 2 + 1.84 = 19.84 units, so a 20.9 frame shows a rim of 0.53 on each side.
    WorldSprite("BoardFrame", board, {0, boardY, 2}, {20.9f, 20.9f}, Sprite::Rounded(26),
                pal::kBoardFrame, -5);
    GameObject* cells = GameObject::Create("gridUnitList", board);

    // The cell template: a rounded square that the board copies 100 times.
    GameObject* cellTemplate = GameObject::Create("GridUnit", board);
    auto* look = cellTemplate->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Rounded(12);
    // Cells are 2 apart, so a side of 1.84 leaves a gap of 0.16 between neighbours.
    look->size = {kSquareSide, kSquareSide};
    look->color = pal::kGridDefault;
    auto* cell = cellTemplate->AddComponent<GridUnitBlocks>();
    cell->look = look;
    // Switched off so that the template itself is not drawn as an extra cell beside its copies.
    cellTemplate->SetActive(false);

    // Pointer points are found on this surface: the board and the bar.
    GameObject* surface = GameObject::Create("BoardSurface");
    // Covers everything from 400 canvas units below the top down to the bottom edge: the centre is
    // at 1160, or y -4.17, and the height is 1520 / 48, about 31.7. The header area stays outside,
    // so a press there finds no board point.
    surface->transform()->SetPosition({0, WorldY((400 + kCanvasHeight) / 2), 0});
    surface->AddComponent<BoxCollider2D>()->size = {kCanvasWidth / kUnit,
                                                    (kCanvasHeight - 400) / kUnit};

    GameObject* barObject = GameObject::Create("pentominoBar");
    auto* bar = barObject->AddComponent<pentominoBar>();
    const float barY = WorldY(kBarCentreFromTop);
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{static_cast<float>(i - 1) * kSlotGap, barY, 0};
        // The bar's resting positions and the drawn trays come from the same point, so a piece at
        // rest sits in its tray. The list order is the slot order, left to right.
        bar->defaultPositionList.push_back(at);
        WorldSprite("defaultPosition" + std::to_string(i), barObject, at, kTraySize,
                    Sprite::Rounded(30), pal::kTray, -5);
    }
    // The trays are children of the bar and are hidden with it. The controller gets the object
    // below, since it has to be switched on before the slots can be seen.
    barObject->SetActive(false);

    gm->gridAnchor = anchor;
    gm->gridRoot = cells;
    gm->gridUnitTemplate = cellTemplate;
    gm->pieceRoot = GameObject::Create("Pieces");
    gm->boardSurface = surface;
    gm->barObject = barObject;
}

// ---------------------------------------------------------------- canvas

struct Screens {
    GameObject* canvas = nullptr;
};

void BuildHeader(GameObject* canvas, UIManagerBlocks* ui, tovani::BlockTutorial* tutorial) {
    GameObject* header = Container("header", canvas);
    ui->header = header;
    auto* bar =
        kit::Panel("HeaderBar", header, Top(), {0, 40}, {kCanvasWidth, 220}, pal::kBoardFrame, 40);
    // Takes pointer hits itself, so a press between the header's buttons does not fall through to
    // what lies behind.
    bar->raycastTarget = true;

    ui->pauseBtn = kit::IconButton("pauseBtn", header, {0, 1}, {40, -45}, kRoundButton, "pause",
                                   Color::Hex(0x2D3A63), pal::kText,
                                   Clicked(ui, &UIManagerBlocks::OpenPauseDialog))
                       ->gameObject();
    // Placed one button further right than pause: 40 + 110 + 24 = 174 units from the left edge.
    tovani::BuildTutorialOpenButton(tutorial, header, {0, 1}, {40 + kRoundButton + 24, -45},
                                    kRoundButton, Color::Hex(0x2D3A63), pal::kText);
    Bold("HeaderTitle", header, "Color Blocks", 50, pal::kText, Top(), {0, -70}, {460, 70});

    auto sound = [&](const std::string& name, const std::string& icon, float x) {
        return kit::IconButton(name, header, {1, 1}, {x, -45}, kRoundButton, icon,
                               Color::Hex(0x2D3A63), pal::kText,
                               Clicked(ui, &UIManagerBlocks::ToggleSound))
            ->gameObject();
    };
    // Mirrors the left side: -174 is one button and a gap in from the music button at -40. The on
    // and off versions share this place, so only one of them may be active at a time.
    const float soundX = -40 - kRoundButton - 24;
    ui->soundOnBtn = sound("soundOnBtn", "sound_on", soundX);
    ui->soundOffBtn = sound("soundOffBtn", "sound_off", soundX);
    ui->soundOffBtn->SetActive(false);
    auto music = [&](const std::string& name, bool on) {
        Button* b = kit::TextButton(
            name, header, {1, 1}, {-40, -45}, {kRoundButton, kRoundButton}, "\xE2\x99\xAA",
            {Color::Hex(0x2D3A63), on ? pal::kText : pal::kTextMuted, 64, kRoundButton / 2},
            Clicked(ui, &UIManagerBlocks::ToggleMusic));
        if (!on) {
            kit::Icon("MusicOffMark", b->gameObject(), {0.5f, 0.5f}, {0, 0}, 80, "cross",
                      Color::Hex(0xFF5D6C));
        }
        return b->gameObject();
    };
    ui->musicOnBtn = music("musicOnBtn", true);
    ui->musicOffBtn = music("musicOffBtn", false);
    // Tab reaches the header's buttons, pause first; the arrows stay the board's.
    std::vector<Ref<Selectable>> keys;
    // The order of this list is the Tab order. The tutorial button is found by its object name,
    // and a null entry is skipped, so renaming that button would silently drop it from the keys.
    for (GameObject* g :
         {ui->pauseBtn.get(), header->FindChild("OpenSlidingtutorial"), ui->soundOnBtn.get(),
          ui->soundOffBtn.get(), ui->musicOnBtn.get(), ui->musicOffBtn.get()})
        if (g) keys.push_back(g->GetComponent<Button>());
    kit::AddBarKeys(canvas, keys);

    Text* score = Bold("score", header, "0", 120, pal::kText, Top(), {0, -200}, {520, 150});
    auto* pop = score->gameObject()->AddComponent<Animator>();
    DefineScorePop(*pop);
    ui->score = score;
    // The manager gets the animator as well as the text, because writing a new score does not by
    // itself play the pop.
    ui->scoreAnimator = pop;

    auto* best =
        kit::Panel("BestBox", header, {1, 1}, {-40, -215}, {250, 110}, Color::Hex(0x232B4A), 30);
    best->raycastTarget = false;
    kit::Icon("BestIcon", best->gameObject(), {0, 0.5f}, {24, 0}, 62, "trophy", pal::kGold);
    Text* bestScore =
        Bold("bestScore", best->gameObject(), "0", 56, pal::kGold, {1, 0.5f}, {-24, 0}, {150, 80});
    // Right-aligned so that a longer number grows towards the trophy and keeps its distance from
    // the box's edge.
    bestScore->alignment = TextAnchor::MiddleRight;
    ui->bestScore = bestScore;
}

void BuildStartScreen(GameObject* canvas, UIManagerBlocks* ui) {
    GameObject* title = Container("title", canvas);
    ui->title = title;
    // A row of squares in the five colours over the name.
    for (int i = 0; i < 5; ++i) {
        // Centres run from -248 to 248 in steps of 124; squares 104 wide leave gaps of 20.
        auto* sq =
            kit::Panel("LogoSquare" + std::to_string(i), title, Top(),
                       {static_cast<float>(i - 2) * 124, -470}, {104, 104}, pal::kColorList[i], 22);
        sq->raycastTarget = false;
    }
    Bold("TitleColor", title, "COLOR", 170, pal::kText, Top(), {0, -600}, {1000, 190});
    Bold("TitleBlocks", title, "BLOCKS", 170, pal::kAccent, Top(), {0, -780}, {1000, 190});
    Text* sub = kit::Label("Subtitle", title,
                           "Fit the pieces on the board.\nThree of a colour in a row vanish!", 46,
                           pal::kTextMuted);
    sub->transform()->Anchor(Top(), {0, -990}, {940, 140});
    kit::TextButton("ShowCharacterSelectionScene", title, Top(), {0, -1430}, {520, 130},
                    "BLOCK SKINS", SecondaryButton(),
                    Clicked(ui, &UIManagerBlocks::ShowCharacterSelectionScene));

    // A child of the canvas, not of the title, so hiding the title leaves it visible; the manager
    // has to switch it separately.
    ui->playBtn = kit::TextButton("playBtn", canvas, Top(), {0, -1220}, {560, 170}, "PLAY",
                                  {pal::kAccent, pal::kAccentText, 80, 60},
                                  Clicked(ui, &UIManagerBlocks::StartGame))
                      ->gameObject();

    ui->menuButtons = Container("menuButtons", canvas);
    ui->settingsUI = Container("settingsUI", canvas);
}

void BuildGameOverScreen(GameObject* canvas, UIManagerBlocks* ui) {
    GameObject* over = Container("gameOverTitle", canvas);
    ui->gameOverTitle = over;
    auto* card =
        kit::Panel("GameOverCard", over, {0.5f, 0.5f}, {0, 20}, {840, 860}, pal::kBoardFrame, 60);
    // Blocks the pointer, so a press on the card does not reach anything behind it.
    card->raycastTarget = true;
    Bold("GameOverText", card->gameObject(), "GAME OVER", 110, pal::kText, Top(), {0, -40},
         {780, 130});
    Bold("NoMovesNote", card->gameObject(), "Well played!", 44, pal::kTextMuted, Top(), {0, -180},
         {780, 60});
    Bold("ScoreCaption", card->gameObject(), "SCORE", 44, pal::kTextMuted, Top(), {0, -260},
         {780, 56});
    ui->gameOverScore = Bold("gameOverScore", card->gameObject(), "0", 130, pal::kText, Top(),
                             {0, -320}, {780, 140});
    // Calls the platform function directly instead of going through Clicked, so it needs no
    // UIManagerBlocks and plays no button sound from here.
    kit::TextButton("LoadStartMenu", card->gameObject(), {0.5f, 0}, {0, 50}, {560, 120},
                    "START MENU", SecondaryButton(), [] { tovani::LoadStartMenu(); });

    // Built after the card so that it draws over it. Like the badge below, it hangs on the canvas
    // and not on the game-over container, so each of the three is shown and hidden on its own.
    ui->restartBtn =
        kit::TextButton("restartBtn", canvas, {0.5f, 0.5f}, {0, -120}, {560, 140}, "PLAY AGAIN",
                        PrimaryButton(), Clicked(ui, &UIManagerBlocks::RestartGame))
            ->gameObject();

    auto* badge =
        kit::Panel("newBestScore", canvas, {0.5f, 0.5f}, {0, 460}, {520, 120}, pal::kGold, 60);
    badge->raycastTarget = false;
    Bold("NewBestText", badge->gameObject(), "NEW BEST!", 64, Color::Hex(0x2A1A00), {0.5f, 0.5f},
         {0, 0}, {500, 100});
    ui->newBestScore = badge->gameObject();
}

void BuildNotice(GameObject* canvas, UIManagerBlocks* ui) {
    // The offset is -785, half the notice's height of 190 above the board's centre line at -880,
    // which centres the band on the board. Change the 95 along with the height.
    auto* notice = kit::Panel("NoMoreMovesBlockUI", canvas, Top(), {0, -kBoardCentreFromTop + 95},
                              {920, 190}, pal::kAccent, 50);
    // Lets the pointer through, so the notice does not block what it covers.
    notice->raycastTarget = false;
    Bold("NoMoreMovesText", notice->gameObject(), "NO MORE MOVES", 84, pal::kAccentText,
         {0.5f, 0.5f}, {0, 0}, {900, 120});
    notice->gameObject()->SetActive(false);
    ui->NoMoreMovesBlockUI = notice->gameObject();
}

void BuildPauseDialog(GameObject* canvas, UIManagerBlocks* ui) {
    // The entries are in display order. The first three go through the UI manager with the button
    // sound; the last leaves for the start menu directly.
    kit::PanelDesign pause = kit::PauseDesign({
        {"ClosePauseDialog", "RESUME", Clicked(ui, &UIManagerBlocks::ClosePauseDialog), true},
        {"RestartGame", "RESTART", Clicked(ui, &UIManagerBlocks::RestartGame)},
        {"BackToMainMenu", "END GAME", Clicked(ui, &UIManagerBlocks::BackToMainMenu)},
        {"LoadStartMenu", "START MENU", [] { tovani::LoadStartMenu(); }},
    });
    // The name has to be set before the panel is built from the design.
    pause.name = "pauseDialog";  // the scene's own name for its pause panel
    ui->pauseDialog = kit::BuildResultPanel(canvas, pal::kTheme, pause).panel;
}

void BuildSkinScreen(GameObject* canvas, UIManagerBlocks* ui) {
    GameObject* screen = Container("characterSelectionUI", canvas);
    ui->characterSelectionUI = screen;

    // The skin screen has two halves: the carousel is a world object, while its texts and buttons
    // are on the canvas. The UI manager receives both and has to switch them together, or one is
    // shown without the other.
    GameObject* world = GameObject::Create("CharacterScrollerBlocks");
    auto* scroller = world->AddComponent<CharacterScrollerBlocks>();
    scroller->centerPoint = {0, WorldY(kBoardCentreFromTop - 20), 0};
    // At scale 2 a square 1.84 wide measures 3.68, so a spacing of 6 leaves 2.32 between items
    // before the centre one is enlarged.
    scroller->characterSpace = 6;
    scroller->originalScale = {2, 2, 1};
    scroller->lockColor = Color(0.5f, 0.52f, 0.6f, 1);
    ui->characterScroller = world;

    Bold("SkinsTitle", screen, "BLOCK SKINS", 96, pal::kText, Top(), {0, -345}, {900, 110});
    auto* coins =
        kit::Panel("CoinBox", screen, Top(), {0, -480}, {330, 100}, Color::Hex(0x232B4A), 50);
    coins->raycastTarget = false;
    auto* coinIcon =
        kit::Panel("CoinIcon", coins->gameObject(), {0, 0.5f}, {22, 0}, {64, 64}, pal::kGold, 32);
    coinIcon->raycastTarget = false;
    Text* coinText =
        Bold("coinText", coins->gameObject(), "0", 54, pal::kGold, {1, 0.5f}, {-28, 0}, {210, 80});
    coinText->alignment = TextAnchor::MiddleRight;
    scroller->coinText = coinText;

    // The same guard as in Clicked, for handlers of the carousel and without the button sound.
    // Both lambdas copy the Ref, so they stay valid after this function returns.
    Ref<CharacterScrollerBlocks> ref = scroller;
    auto call = [ref](void (CharacterScrollerBlocks::*fn)()) {
        return [ref, fn] {
            if (CharacterScrollerBlocks* s = ref.get()) (s->*fn)();
        };
    };
    kit::IconButton("ScrollLeft", screen, {0, 1}, {30, -kBoardCentreFromTop + 70}, 120,
                    "arrow_left", Color::Hex(0x2D3A63), pal::kText,
                    call(&CharacterScrollerBlocks::ScrollLeft));
    kit::IconButton("ScrollRight", screen, {1, 1}, {-30, -kBoardCentreFromTop + 70}, 120,
                    "arrow_right", Color::Hex(0x2D3A63), pal::kText,
                    call(&CharacterScrollerBlocks::ScrollRight));

    scroller->nameText =
        Bold("nameText", screen, "", 80, pal::kText, Top(), {0, -1150}, {900, 100});
    auto* priceImage =
        kit::Panel("priceImage", screen, Top(), {-60, -1262}, {60, 60}, pal::kGold, 30);
    priceImage->raycastTarget = false;
    scroller->priceImage = priceImage->gameObject();
    Text* price = Bold("priceText", screen, "0", 60, pal::kGold, Top(), {90, -1250}, {200, 80});
    price->alignment = TextAnchor::MiddleLeft;
    scroller->priceText = price;

    // Select, unlock and the lock notice occupy the same place, so the scroller must keep just one
    // of them active, according to the centred skin.
    Button* select =
        kit::TextButton("SelectCharacter", screen, Top(), {0, -1370}, {560, 140}, "SELECT",
                        PrimaryButton(), call(&CharacterScrollerBlocks::SelectCharacter));
    scroller->selectButton = select->gameObject();
    // Kept apart from the button so that the caption can change without rebuilding it.
    scroller->selectLabel = select->GetComponentInChildren<Text>();
    scroller->unlockButton =
        kit::TextButton("UnlockCharacter", screen, Top(), {0, -1370}, {560, 140}, "UNLOCK",
                        PrimaryButton(), call(&CharacterScrollerBlocks::UnlockCharacter))
            ->gameObject();
    Button* lock = kit::TextButton("lockBtn", screen, Top(), {0, -1370}, {560, 140},
                                   "NOT ENOUGH COINS", SecondaryButton());
    // Has no handler and cannot be pressed: it only tells the player why unlocking is not offered.
    lock->SetInteractable(false);
    scroller->lockButton = lock->gameObject();

    // Goes to the UI manager, not the scroller, because closing concerns both halves of the
    // screen.
    kit::TextButton("CloseCharacterSelectionScene", screen, Top(), {0, -1560}, {420, 120}, "BACK",
                    SecondaryButton(), Clicked(ui, &UIManagerBlocks::CloseCharacterSelectionScene));

    // Both halves start hidden, and only after every reference above has been filled in.
    screen->SetActive(false);
    world->SetActive(false);
}

void BuildHelp(tovani::BlockTutorial* tutorial) {
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), pal::kTheme));
}

}  // namespace

// The order of the steps matters: builders take pointers to objects made earlier, so the
// controller precedes the world, the tutorial precedes the header, and the canvas precedes every
// screen. Among canvas children, a later one draws over an earlier one.
void BuildColorBlocksScene(Scene&) {
    // The controller first: the screens subscribe to it when they are enabled.
    GameObject* controller = GameObject::Create("GameManagerBlocks");
    auto* gm = controller->AddComponent<GameManagerBlocks>();
    // The index is the colour's value minus 1, so both arrays must keep the same order.
    for (int i = 0; i < 5; ++i) gm->colorList[i] = pal::kColorList[i];
    gm->gridDefaultColor = pal::kGridDefault;
    gm->gridShadowColor = pal::kGridShadow;
    // A drag starts at a brisk but unhurried mouse speed on this board's
    // scale (0.25 units = 12 canvas units per physics step).
    gm->touchOrDragThresHold = 0.25f;
    controller->AddComponent<tovani::BackToStartMenu>();

    // The run-wide keepers: a copy made by a later load removes itself.
    GameObject::Create("ScoreManagerBlocks")->AddComponent<ScoreManagerBlocks>();
    PlaceSoundManagerBlocks();
    GameObject::Create("CoinManager")->AddComponent<Kestrel::CoinManager>()->initialCoins =
        kInitialCoins;
    GameObject* skinsObject = GameObject::Create("CharacterManagerBlocks");
    auto* skins = skinsObject->AddComponent<CharacterManagerBlocks>();
    // A skin's place in this list is the index that gets stored as the selection, so reordering
    // ShippedSkins changes which skin a saved choice means. The templates are children of the
    // keeper and therefore live as long as it does.
    for (int i = 0; i < static_cast<int>(ShippedSkins().size()); ++i) {
        skins->characters.push_back(BuildSkinTemplate(i, skinsObject));
    }

    // Created ahead of the canvas because the header's help button needs it; its panel is filled
    // in at the end.
    auto* tutorial = GameObject::Create("BlockTutorial")->AddComponent<tovani::BlockTutorial>();

    BuildWorld(gm);

    GameObject* canvas = Canvas::CreateRoot("mainCanvas");
    auto* ui = canvas->AddComponent<UIManagerBlocks>();
    ui->mainCanvas = canvas;
    // The UI manager gets the controller before any screen is built, so handlers wired below can
    // rely on it.
    ui->gameManager = gm;
    Text* hint = kit::Label("Hint", canvas,
                            "Drag pieces onto the board; tap one to turn it. Keys: arrows, Enter "
                            "lifts and drops, R turns.",
                            36, pal::kTextMuted);
    hint->transform()->Anchor({0.5f, 0}, {0, 28}, {1000, 90});
    // The veil of the start and result screens lies under the header, whose
    // buttons stay in reach.
    ui->backGround =
        kit::Dimmer("backGround", canvas, pal::kBackground.WithAlpha(0.9f))->gameObject();
    BuildHeader(canvas, ui, tutorial);
    BuildNotice(canvas, ui);
    BuildStartScreen(canvas, ui);
    BuildGameOverScreen(canvas, ui);
    // Comes after the start and game-over screens, so the dialog covers them and the header when
    // it opens.
    BuildPauseDialog(canvas, ui);
    BuildSkinScreen(canvas, ui);
    BuildHelp(tutorial);
}

}  // namespace colorblocks
