/*
 * Builds the whole scene in one pass as a tree of UI objects under one canvas, and hands the
 * objects that must change later to `UIManager`, `GameManager` and `CheckHit` through their
 * fields. The start, play and result screens all exist from the beginning, partly in the same
 * places, and `UIManager` switches between them by turning objects on and off. The order of
 * construction matters: the controller and `UIManager` come first, because the top bar, the grid,
 * the ring's caption and the button callbacks all use their pointers.
 */
#include "games/tilerecall/scene/RecallScene.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "games/tilerecall/Game.h"
#include "games/tilerecall/scene/Kestrel.h"
#include "games/tilerecall/scene/UIManager.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace tilerecall {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

constexpr Color kBackground = Color::Hex(0x14213D);
constexpr Color kGridBack = Color::Hex(0x1F2F55);
constexpr Color kClosed = Color::Hex(0x3A4F80);
constexpr Color kOpen = Color::Hex(0x5CE1E6);
constexpr Color kGold = Color::Hex(0xFFB000);
constexpr Color kRingBack = Color::Hex(0x2A3A60);

// Starts from the hub's theme and replaces three colours, so the remaining ones follow the hub.
// The builder's sound callback captures this theme by reference, which stays valid because the
// constant has static storage.
constexpr kit::Theme kTheme = [] {
    kit::Theme t = kit::Theme::Hub();
    t.background = kBackground;
    t.bar = Color::Hex(0x1B2B4E);
    t.accent = kGold;
    return t;
}();

constexpr float kGridFromTop = 1040;
// The result number is placed from this value too (820 - 20 = 800), so ring and number move
// together. The best score and the restart button below have fixed positions of their own and
// would not follow.
constexpr float kRingFromTop = 820;
constexpr float kRingSize = 620;

// Stretches the image over its parent, so rings made under one parent lie exactly on each other
// and differ by colour and fill. `fill` is the share of the circle drawn, from 0 to 1; the result
// screen later animates or sets `fillAmount` on the returned image.
Image* Ring(const std::string& name, GameObject* parent, Color color, float fill) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch();
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::MakeRing(0.13f);
    img->color = color;
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = 2;
    img->fillClockwise = true;
    img->fillAmount = fill;
    img->raycastTarget = false;
    return img;
}

// Returns the button's object, not the button, because `UIManager` works these by activating
// objects. The on and off versions of a setting are two such buttons at one position with the same
// toggle callback, and one of them is shown at a time.
GameObject* Switch(const std::string& name, GameObject* parent, Vector2 pos,
                   const std::string& label, const kit::ButtonStyle& style,
                   std::function<void()> onClick) {
    return kit::TextButton(name, parent, kTop, pos, {300, 110}, label, style, std::move(onClick))
        ->gameObject();
}

}  // namespace

void BuildTileRecallScene(Scene&) {
    const kit::Theme& theme = kTheme;
    // `UIManager::ShowSoundState` returns early when there is no sound manager, and would then
    // leave both the on and the off icons as they were built.
    Kestrel::EnsureSoundManager();
    GameObject* canvas = kit::BuildGameCanvas(theme);

    const auto placed = kit::PlaceGameController<GameManager, tovani::BrainTutorial>("GameManager");
    auto* gm = placed.game;
    auto* tutorial = placed.help;
    // Closed and open tiles use the same rounded shape, so colour alone tells them apart. Changing
    // one of these two sprites makes the tile change outline when it flashes.
    gm->defaultSprite = Sprite::Rounded(22);
    gm->openedSprite = Sprite::Rounded(22);
    gm->defaultSpriteColor = kClosed;
    gm->openedSpriteColor = kOpen;
    // The same gold as the component's default: 0xB0 is 176, and 176 / 255 is about 0.69.
    gm->missedSpriteColor = kGold;

    auto* ui = canvas->AddComponent<UIManager>();

    kit::TopBarDesign bar;
    bar.title = "TILE RECALL";
    bar.tutorial = tutorial;
    // Puts both icons in one holder at the same spot and size, and stores them in `ui`. That is
    // why `UIManager` has to be added to the canvas before the top bar is built.
    bar.placeSound = [ui, &theme](GameObject* c, Vector2 anchor, Vector2 pos, float size) {
        GameObject* holder = kit::Rect("FooterSound", c, anchor, pos, {size, size});
        ui->PatternSoundOnButton =
            kit::IconButton("SoundButtonONFooterMenu", holder, {0.5f, 0.5f}, {0, 0}, size,
                            "sound_on", theme.card, theme.text,
                            kit::Bind(ui, &UIManager::SoundButtonONFooterMenu))
                ->gameObject();
        ui->PatternSoundOffButton =
            kit::IconButton("SoundButtonOFFFooterMenu", holder, {0.5f, 0.5f}, {0, 0}, size,
                            "sound_off", theme.card, theme.text,
                            kit::Bind(ui, &UIManager::SoundButtonOFFFooterMenu))
                ->gameObject();
    };
    const kit::TopBar top = kit::BuildTopBar(canvas, theme, bar);
    // Without a help button the field stays empty, which `UIManager`'s `On` helper accepts.
    if (top.help) ui->HelpButton = top.help->gameObject();

    // Header: the score and the best.
    GameObject* header = kit::Rect("header", canvas, kTop, Below(330, 180), {1000, 180});
    ui->header = header;
    ui->score = kit::PlaceLabel("score", header, "0", 96, theme.text, {0, 1}, {40, -60}, {300, 110},
                                true, TextAnchor::MiddleLeft);
    // The caption hides with the score it names.
    kit::PlaceLabel("ScoreCaption", ui->score->gameObject(), "SCORE", 38, theme.textMuted, {0, 1},
                    {0, 50}, {300, 50}, false, TextAnchor::MiddleLeft);
    // Parented to the header, unlike the score's caption: the start screen shows the header with
    // the score hidden, so the best score and its caption stand there alone.
    kit::PlaceLabel("BestCaption", header, "BEST", 38, theme.textMuted, {1, 1}, {-40, -10},
                    {300, 50}, false, TextAnchor::MiddleRight);
    ui->bestScore = kit::PlaceLabel("bestScore", header, "0", 96, theme.accent, {1, 1}, {-40, -60},
                                    {300, 110}, true, TextAnchor::MiddleRight);
    ui->countText = kit::PlaceLabel("countText", canvas, "3", 60, kOpen, kTop, Below(490, 80, 60),
                                    {140, 80}, true, TextAnchor::MiddleLeft);
    // A child of the number, so switching `countText` off takes the caption with it.
    kit::PlaceLabel("CountCaption", ui->countText->gameObject(), "TO FIND", 38, theme.textMuted,
                    {0, 0.5f}, {-250, 0}, {240, 60}, false, TextAnchor::MiddleRight);

    // The play area: the sliding group, the grid and its tiles.
    GameObject* play = kit::Rect("gamePlay", canvas, kTop, Below(kGridFromTop, 960), {960, 960});
    ui->gamePlay = play;
    // Three nested boxes of the same size with different jobs: `play` is shown and hidden with the
    // game, `group` is what slides between levels, and the panel inside it holds the tiles.
    // Sliding the group therefore leaves `play` in place.
    GameObject* group = kit::Rect("gridGroup", play, {0.5f, 0.5f}, {0, 0}, {960, 960});
    Image* gridBack =
        kit::Panel("GameTiles", group, {0.5f, 0.5f}, {0, 0}, {960, 960}, kGridBack, 40);
    gridBack->gameObject()->tag = "GameTiles";
    gridBack->raycastTarget = false;
    // `CheckHit` sits on the same object it uses as its grid, so it becomes inactive whenever
    // `gamePlay` above it is hidden.
    auto* hit = gridBack->gameObject()->AddComponent<CheckHit>();
    hit->gridGroup = group;
    hit->grid = gridBack->gameObject();
    // The keyboard's ring: shown once an arrow key is pressed.
    GameObject* cursor = GameObject::CreateUI("cursor", gridBack->gameObject());
    cursor->transform()->Stretch(-8, -8, -8, -8);
    auto* ring = cursor->AddComponent<Image>();
    ring->sprite = Sprite::MakeRing(0.06f);
    ring->color = Color{1, 1, 1, 0.55f};
    ring->raycastTarget = false;
    // The cursor is a child of the grid alongside the tiles, so code that walks the grid's
    // children will meet it as well. `CheckHit` should reach tiles through its `pics` list and the
    // cursor through this field.
    hit->cursor = cursor;
    cursor->SetActive(false);
    gm->checkHit = hit;
    ui->checkHit = hit;
    ui->mouseCheck = kit::Rect("mouseCheck", play, {0.5f, 0.5f}, {0, 0}, {0, 0});

    // Start screen.
    GameObject* titleBox = kit::Rect("title", canvas, kTop, Below(760, 400), {1000, 400});
    ui->title = titleBox;
    kit::PlaceLabel("TitleText", titleBox, "TILE\nRECALL", 150, theme.text, kTop, {0, 0},
                    {1000, 300}, true);
    kit::PlaceLabel("TitleNote", titleBox, "Remember the tiles that flash", 44, theme.textMuted,
                    kTop, {0, -320}, {1000, 60});
    ui->tapToStart =
        kit::TextButton("StartGame", canvas, kTop, Below(1280, 150), {680, 150}, "TAP TO START",
                        kit::Primary(theme), kit::Bind(ui, &UIManager::StartGame))
            ->gameObject();

    // Result screen.
    GameObject* rings = kit::Rect("scoreCirlces", canvas, kTop, Below(kRingFromTop, kRingSize),
                                  {kRingSize, kRingSize});
    // The three rings share this parent, so hiding it hides them all. The two that show scores
    // start empty, and the backing starts full.
    ui->scoreCirlces = rings;
    ui->scoreCircleImageMaxValue = Ring("scoreCircleImageMaxValue", rings, kRingBack, 1);
    ui->scoreBestCircleImage =
        Ring("scoreBestCircleImage", rings, Color{kGold.r, kGold.g, kGold.b, 0.55f}, 0);
    ui->scoreCircleImage = Ring("scoreCircleImage", rings, kOpen, 0);
    // The text is fixed here from the current `maxScore` (100 gives "OF 100"), while the ring's
    // fill reads `maxScore` when the result appears. A maximum changed after this point would
    // leave the two disagreeing.
    kit::PlaceLabel("RingScale", rings, "OF " + std::to_string(gm->maxScore), 40, theme.textMuted,
                    kit::kBottom, {0, 130}, {400, 60});
    ui->scoreTextWhenGameOver =
        kit::PlaceLabel("scoreTextWhenGameOver", canvas, "0", 190, theme.text, kTop,
                        Below(kRingFromTop - 20, 220), {500, 220}, true);
    ui->gameOverText = kit::PlaceLabel("gameOverText", canvas, "GAME OVER", 96, theme.accent, kTop,
                                       Below(360, 130), {1000, 130}, true);
    GameObject* best = kit::Rect("bestText", canvas, kTop, Below(1230, 60), {600, 60});
    ui->bestText = best;
    kit::PlaceLabel("BestLabel", best, "BEST", 44, theme.textMuted, kTop, {0, 0}, {600, 60});
    ui->bestScoreText = kit::PlaceLabel("bestScoreText", canvas, "0", 100, kGold, kTop,
                                        Below(1320, 120), {600, 120}, true);
    ui->reStartBtn =
        kit::TextButton("RestartGame", canvas, kTop, Below(1500, 140), {620, 140}, "PLAY AGAIN",
                        kit::Primary(theme), kit::Bind(ui, &UIManager::RestartGame))
            ->gameObject();

    // Menu buttons, on every screen.
    GameObject* menu = kit::Rect("menuButtons", canvas, kTop, Below(1780, 120), {1000, 120});
    ui->menuButtons = menu;
    kit::TextButton("BackToMenu", menu, kTop, {-230, 0}, {420, 116}, "MENU", kit::Secondary(theme),
                    kit::Bind(ui, &UIManager::BackToMenu));
    kit::TextButton("ShowSettingsUI", menu, kTop, {230, 0}, {420, 116}, "SETTINGS",
                    kit::Secondary(theme), kit::Bind(ui, &UIManager::ShowSettingsUI));

    // Settings card.
    const kit::DimmedCard settings = kit::BuildDimmedCard("settingsUI", canvas, theme, {820, 640});
    // The whole dimmed panel is stored, not the card, so closing the settings removes the dimming
    // as well.
    ui->settingsUI = settings.panel;
    kit::PlaceLabel("SettingsTitle", settings.card, "SETTINGS", 72, theme.text, kTop, {0, -40},
                    {700, 100}, true);
    kit::PlaceLabel("SoundCaption", settings.card, "SOUND", 46, theme.textMuted, kTop,
                    Below(225, 60, -180), {300, 60});
    ui->soundOnBtn = Switch("soundOnBtn", settings.card, Below(225, 110, 180), "ON",
                            kit::Primary(theme), kit::Bind(ui, &UIManager::ToggleSound));
    ui->soundOffBtn = Switch("soundOffBtn", settings.card, Below(225, 110, 180), "OFF",
                             kit::Secondary(theme), kit::Bind(ui, &UIManager::ToggleSound));
    kit::PlaceLabel("MusicCaption", settings.card, "MUSIC", 46, theme.textMuted, kTop,
                    Below(365, 60, -180), {300, 60});
    ui->musicOnBtn = Switch("musicOnBtn", settings.card, Below(365, 110, 180), "ON",
                            kit::Primary(theme), kit::Bind(ui, &UIManager::ToggleMusic));
    ui->musicOffBtn = Switch("musicOffBtn", settings.card, Below(365, 110, 180), "OFF",
                             kit::Secondary(theme), kit::Bind(ui, &UIManager::ToggleMusic));
    kit::TextButton("HideSettingsUI", settings.card, kTop, Below(530, 120), {500, 120}, "CLOSE",
                    kit::Primary(theme), kit::Bind(ui, &UIManager::HideSettingsUI));
    settings.panel->SetActive(false);

    // Fills in the same help component that the top bar was given above, so the help button and
    // this panel work on one object.
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game()));
}

}  // namespace tilerecall
