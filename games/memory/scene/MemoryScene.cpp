/*
 * Builds the Memory screen and wires it to its MemoryGame. BuildMemoryScene makes the canvas and
 * the controller first, because the widgets after them bind their presses to MemoryGame methods or
 * are stored in its fields. Card pictures come from a text list: LoadCardPictures turns it into
 * sprites for the levels, while DrawPicturesAhead only hands the same names to the PictureStore
 * beforehand. MakeCard assembles a single card, whose press goes through MemoryGame for the sound
 * and then to its MemoryTile. The level buttons are found by position, so their order has to
 * follow kLevels in each panel.
 */
#include "games/memory/scene/MemoryScene.h"

#include <string>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/memory/Game.h"
#include "games/memory/rules/PictureList.h"
#include "games/memory/scene/MemoryGame.h"
#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/MemoryPalette.h"
#include "games/memory/scene/MemoryTile.h"
#include "kit/BarStat.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/LevelBestTimes.h"
#include "kit/PictureStore.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace memory {

using namespace engine;
namespace kit = tovani::kit;

namespace {

constexpr float kGridTop = 420;  // from the screen's top
constexpr Vector2 kGridSize{1040, 1150};
// The grid ends at 420 + 1150 = 1570, so the strip of best times starts 30 below it. A change to
// the grid's top or height has to keep that gap.
constexpr float kBestTop = 1600;

// Reads the board size from kLevels, so a label follows the table. `d` is not checked here and
// must lie in 0..kLevelCount - 1.
std::string LevelButtonLabel(int d) {
    return kit::DifficultyLabel(d, kLevels[d].x, kLevels[d].y);
}

// The order is the difficulty index, 0 to 3. MarkCurrentLevel picks a button by its position, so a
// button added between these would shift the mark.
std::vector<kit::PanelButton> LevelButtons(MemoryGame* game) {
    return {{"newGame", LevelButtonLabel(0), kit::Bind(game, &MemoryGame::newGame)},
            {"newGameMedium", LevelButtonLabel(1), kit::Bind(game, &MemoryGame::newGameMedium)},
            {"newGameHard", LevelButtonLabel(2), kit::Bind(game, &MemoryGame::newGameHard)},
            {"newGameExpert", LevelButtonLabel(3), kit::Bind(game, &MemoryGame::newGameExpert)}};
}

// Marks the button of the difficulty being played (the first four buttons
// of a pop-up are the difficulties, after `first` others).
void MarkCurrentLevel(const kit::ResultPanel& p, size_t first) {
    // Clamping keeps a stored value outside the table from indexing past the level buttons. With
    // `first` = 1 and a stored level of 2, button 3 is marked, which is Hard in the restart
    // pop-up. The value is read when the panel is built.
    const int current = kit::ReadClamped(keys::kLevelTypeScore, 0, kLevelCount - 1);
    kit::MarkPlayedButton(p, first + static_cast<size_t>(current), palette::kTheme);
}

// A pop-up over the shared veil `PopUpRestartBG`: its own dimmer is clear
// but still takes every press.
GameObject* PopUp(GameObject* canvas, const kit::PanelDesign& design, size_t firstLevelButton,
                  kit::ResultPanel* out = nullptr) {
    kit::ResultPanel p = kit::BuildResultPanel(canvas, palette::kTheme, design);
    MarkCurrentLevel(p, firstLevelButton);
    if (auto* veil = p.panel->GetComponent<Image>()) veil->color = Color::clear();
    // The solved pop-up needs the whole panel to reach its value texts; the restart one makes do
    // with the returned object.
    if (out) *out = p;
    return p.panel;
}

// Two states driven by one bool, kGameOver: true fades the board out, false brings it back. Both
// look for a CanvasGroup on the animated object and do nothing without one.
void AddGameOverAnimation(Animator& animator) {
    // The board fades back while a pop-up is over it.
    animator.AddState({"Playing", 0.25f, false, [](GameObject& g, float t) {
                           // Rises from 0.35 to 1 in 0.25 s; halfway, at 0.125 s, the ramp gives
                           // 0.675. The max keeps a board that is already brighter from dropping
                           // first: one at full alpha stays at 1, and a fade-out cut short at 0.8
                           // holds there until the ramp passes it.
                           if (auto* group = g.GetComponent<CanvasGroup>())
                               group->alpha = std::max(group->alpha, 0.35f + 0.65f * t / 0.25f);
                       }});
    animator.AddState({"GameOver", 0.4f, false, [](GameObject& g, float t) {
                           // Falls from 1 to 1 - 0.65 = 0.35, the value the Playing ramp starts
                           // from, so the two fades join without a jump.
                           if (auto* group = g.GetComponent<CanvasGroup>())
                               group->alpha = 1 - 0.65f * t / 0.4f;
                       }});
    animator.SetDefaultState("Playing");
    animator.AddTransition({"Playing", "GameOver", "", kGameOver, true});
    animator.AddTransition({"GameOver", "Playing", "", kGameOver, false});
}

}  // namespace

// Sprites come back in list order. The result may be shorter than the list, and is empty when the
// list cannot be read or no picture loads, so a caller must not count on a fixed number.
std::vector<SpritePtr> LoadCardPictures(const char* listName) {
    std::vector<SpritePtr> out;
    const std::optional<std::string> text = Resources::LoadText(listName);
    if (!text) {
        Log::Error(std::string("[MemoryGame] card list ") + listName + " is missing");
        return out;
    }
    const PictureList list = ParsePictureList(*text);
    for (int line : list.refusedLines)
        Log::Warning(std::string("[MemoryGame] ") + listName + " line " + std::to_string(line) +
                     ": not a usable picture name, skipped");
    for (const std::string& name : list.names) {
        // Checked before loading so that the log tells an absent file from one that is there but
        // fails to load.
        if (!Resources::Exists(name)) {
            Log::Warning("[MemoryGame] card picture " + name + " is missing, skipped");
            continue;
        }
        std::shared_ptr<Texture> tex = tovani::kit::PictureStore::Load(name);
        // A placeholder texture is not null, so it needs its own test; otherwise it would join the
        // pictures as if it had loaded.
        if (!tex || sdl::IsPlaceholder(*tex)) {
            Log::Warning("[MemoryGame] card picture " + name + " does not load, skipped");
            continue;
        }
        out.push_back(Sprite::FromTexture(tex));
    }
    return out;
}

// Passes on the parsed names without checking that the files exist; LoadCardPictures does the
// checks and the logging when it reads the list again.
bool DrawPicturesAhead(const char* listName) {
    const std::optional<std::string> text = Resources::LoadText(listName);
    if (!text) return false;  // the scene logs it when it opens
    return tovani::kit::PictureStore::DrawAhead(ParsePictureList(*text).names);
}

// `pos` is the card's top left corner measured from the grid's top left, with y growing upwards,
// so lower rows have a more negative y. Insets and corner radii are fractions of `size`, which
// lets one design serve each board size. The card is returned inactive and shows only once the
// caller activates it.
MemoryTile* MakeCard(GameObject* grid, int gridIndex, int pairIndex, const SpritePtr& picture,
                     float size, Vector2 pos, MemoryGame* game) {
    GameObject* card = GameObject::CreateUI("Card" + std::to_string(gridIndex), grid);
    Transform* t = card->transform();
    t->anchorMin = t->anchorMax = {0, 1};
    t->pivot = {0.5f, 0.5f};  // turns about its middle
    // The pivot is the middle, so half a card is added to the corner: size 200 at (10, -10) puts
    // the pivot at (110, -110).
    t->anchoredPosition = {pos.x + size / 2, pos.y - size / 2};
    t->sizeDelta = {size, size};
    auto* face = card->AddComponent<Image>();
    face->sprite = Sprite::Rounded(size * 0.12f);
    face->color = palette::kCardBack;
    card->AddComponent<CanvasGroup>();

    // First child: the back's mark; second: the face with the picture.
    GameObject* back = GameObject::CreateUI("Back", card);
    back->transform()->Stretch(size * 0.08f, size * 0.08f, size * 0.08f, size * 0.08f);
    auto* ring = back->AddComponent<Image>();
    ring->sprite = Sprite::MakeRing(0.08f);
    ring->color = palette::kCardBackMark;
    // The decorations take no presses, so a tap anywhere on the card lands on the root's Image,
    // the button's target graphic.
    ring->raycastTarget = false;
    GameObject* mark = GameObject::CreateUI("Mark", back);
    mark->transform()->Stretch(size * 0.22f, size * 0.22f, size * 0.22f, size * 0.22f);
    auto* markImg = mark->AddComponent<Image>();
    markImg->sprite = Sprite::MakeIcon("star");
    markImg->color = palette::kCardBackMark;
    markImg->raycastTarget = false;

    GameObject* faceObj = GameObject::CreateUI("Face", card);
    faceObj->transform()->Stretch();
    auto* faceImg = faceObj->AddComponent<Image>();
    faceImg->sprite = Sprite::Rounded(size * 0.12f);
    faceImg->color = palette::kCardFace;
    faceImg->raycastTarget = false;
    GameObject* pic = GameObject::CreateUI("Picture", faceObj);
    pic->transform()->Stretch(size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f);
    auto* picImg = pic->AddComponent<Image>();
    picImg->sprite = picture;
    picImg->preserveAspect = true;
    picImg->raycastTarget = false;
    // A card starts face down, with the face hidden and the back showing.
    faceObj->SetActive(false);

    auto* tile = card->AddComponent<MemoryTile>();
    tile->pairIndex = pairIndex;
    tile->gridIndex = gridIndex;
    auto* animator = card->AddComponent<Animator>();
    AddCardAnimations(*animator);
    tile->animator = animator;

    auto* button = card->AddComponent<Button>();
    button->targetGraphic = face;
    // The listener keeps Refs and tests each one when pressed, so a press does nothing for an
    // object that is gone.
    Ref<MemoryTile> ref = tile;
    Ref<MemoryGame> gameRef = game;
    button->onClick.AddListener([ref, gameRef] {
        if (MemoryGame* g = gameRef.get()) g->TileFlipSound();
        if (MemoryTile* m = ref.get()) m->flip();
    });
    card->SetActive(false);
    return tile;
}

// Order matters here: the controller must exist before any Bind, and the veil before the pop-ups
// that lie over it.
void BuildMemoryScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme);
    const auto controller =
        kit::PlaceGameController<MemoryGame, tovani::memoryTutorial>("MemoryGame");
    MemoryGame* game = controller.game;
    tovani::memoryTutorial* tutorial = controller.help;

    // Loaded once, outside the loop, so a skipped picture is logged once and not again for each
    // level.
    const std::vector<SpritePtr> pictures = LoadCardPictures();
    for (const MemoryLevel& l : kLevels) game->levels.push_back({l.x, l.y, pictures});

    kit::TopBarDesign bar;
    bar.title = "MEMORY";
    bar.onPause = kit::Bind(game, &MemoryGame::RestartPopMenuMatch);
    bar.pauseName = "RestartPopMenuMatch";
    bar.height = 380;
    const kit::TopBar top = kit::BuildSoundTopBar(canvas, theme, bar, tutorial);

    const float rowTop = top.belowFirstRow;
    game->levelLabel =
        kit::PlaceBarStat(canvas, theme, rowTop,
                          {.name = "levelLabel", .caption = "LEVEL", .x = -340, .valueSize = 52});
    game->timerLabel =
        kit::PlaceBarStat(canvas, theme, rowTop, {.name = "timerLabel", .caption = "TIME"});
    game->pairsLeftLabel = kit::PlaceBarStat(
        canvas, theme, rowTop, {.name = "pairsLeftLabel", .caption = "PAIRS LEFT", .x = 340});

    GameObject* grid = kit::Rect("grid", canvas, kit::kTop,
                                 kit::Below(kGridTop + kGridSize.y / 2, kGridSize.y), kGridSize);
    // AddGameOverAnimation fades this group; its alpha covers the grid together with the cards
    // placed in it.
    grid->AddComponent<CanvasGroup>();
    auto* over = grid->AddComponent<Animator>();
    AddGameOverAnimation(*over);
    game->gameOverAnimator = over;
    game->grid = grid;

    // The best time of every difficulty, the current one marked.
    const char* const bestNames[] = {"EasyBestTime", "MediumBestTime", "HardBestTime",
                                     "ExpertBestTime"};
    // bests[i] belongs to bestNames[i], in the order of kLevels. The names and the four fields
    // below are written out by hand, so another difficulty needs an entry in both.
    Text* bests[kLevelCount] = {};
    kit::BuildBestTimeStrip(canvas, theme, kBestTop, bestNames, game->bestCaptions, bests);
    game->EasyBestTime = bests[0];
    game->MediumBestTime = bests[1];
    game->HardBestTime = bests[2];
    game->ExpertBestTime = bests[3];
    kit::TextButton("openLevelUI", canvas, kit::kTop, kit::Below(kBestTop + 150 + 95, 120),
                    {620, 120}, "LEVELS", kit::Secondary(theme),
                    kit::Bind(game, &MemoryGame::openLevelUI));

    // Pop-ups: the shared veil, then the restart and solved cards over it.
    GameObject* veil = kit::Dimmer("PopUpRestartBG", canvas, theme.dimmer)->gameObject();
    // Starts hidden; the game gets it through PopUpRestartBG to show it behind a pop-up.
    veil->SetActive(false);
    game->PopUpRestartBG = veil;

    kit::PanelDesign restart;
    restart.name = "PopUPRestartMemory";
    restart.icon = "restart";
    restart.title = "NEW GAME?";
    restart.note = "The clock waits while you choose";
    // CONTINUE takes position 0, which moves the difficulties to 1..4. That is why PopUp gets 1
    // below; another button put before them must raise that number.
    restart.buttons = {{"CloseRestartPopMenuMatch", "CONTINUE",
                        kit::Bind(game, &MemoryGame::CloseRestartPopMenuMatch), true}};
    for (const kit::PanelButton& b : LevelButtons(game)) restart.buttons.push_back(b);
    restart.buttons.push_back({"BackToMenu", "MENU", kit::Bind(game, &MemoryGame::BackToMenu)});
    game->PopUPRestartMemory = PopUp(canvas, restart, 1);

    kit::PanelDesign solved;
    solved.name = "PopUPSolvedMemory";
    solved.icon = "trophy";
    solved.title = "WELL DONE!";
    solved.titleColor = theme.win;
    solved.rows = {{"TIME", "solvedTime", "0.0"}, {"BEST", "solvedBest", "0.0", true}};
    solved.buttons = LevelButtons(game);
    solved.buttons.push_back({"BackToMenu", "MENU", kit::Bind(game, &MemoryGame::BackToMenu)});
    kit::ResultPanel solvedPanel;
    game->PopUPSolvedMemory = PopUp(canvas, solved, 0, &solvedPanel);
    // The values follow the order of solved.rows: TIME is 0 and BEST is 1. Reordering the rows
    // would swap the two texts.
    game->solvedTime = solvedPanel.values[0];
    game->solvedBest = solvedPanel.values[1];

    kit::PanelDesign levelsPanel;
    levelsPanel.name = "startLevelUI";
    levelsPanel.icon = "clock";
    levelsPanel.title = "LEVELS";
    levelsPanel.note = "The clock is stopped";
    levelsPanel.buttons = LevelButtons(game);
    levelsPanel.buttons.push_back(
        {"startLevel", "BACK TO GAME", kit::Bind(game, &MemoryGame::startLevel), true});
    // Built without PopUp, so this panel keeps its own dimmer and does not need the shared veil.
    // The mark therefore has to be set by hand, from 0, since BACK TO GAME comes after the level
    // buttons.
    const kit::ResultPanel levelsCard = kit::BuildResultPanel(canvas, theme, levelsPanel);
    MarkCurrentLevel(levelsCard, 0);
    game->startLevelUI = levelsCard.panel;

    // Completes the help component that was created with the controller and already handed to the
    // top bar.
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), theme));
}

}  // namespace memory
