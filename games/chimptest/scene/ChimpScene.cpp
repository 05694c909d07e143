/*
 * Builds the chimp test's screen and wires it to one FifteenControler. BuildChimpScene makes the
 * canvas and the controller first, because the helpers after them store the objects they create in
 * the controller's public fields and bind its methods to buttons. Score panels, bars, tiles, start
 * buttons and the mode choice follow, then the pause, game-over and help panels. No rule of the
 * game is kept here; presses go to the controller.
 */
#include "games/chimptest/scene/ChimpScene.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/chimptest/Game.h"
#include "games/chimptest/scene/ChimpPalette.h"
#include "games/chimptest/scene/FifteenControler.h"
#include "games/chimptest/scene/SoundManagerLumen.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/GameScreen.h"
#include "kit/KeyCursor.h"
#include "kit/MenuAnimation.h"
#include "kit/PausePanel.h"
#include "kit/TutorialPanel.h"

namespace chimp {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

constexpr float kTileSize = 110;
constexpr int kMinNumberSize = 32;           // still readable at a glance on a phone
constexpr float kBoardCentreFromTop = 1062;  // the grid's centre, from the screen's top
// The rows are fitted by hand from the top: scores fill 235 to 425, the time bar 437 to 463, the
// study bar 477 to 503, the board's back 512 to 1612, the start button 1630 to 1750 and the mode
// choice 1785 to 1885. Moving or enlarging one means checking its neighbours.
constexpr float kScoreRowTop = 235;
constexpr float kBarFromTop = 450;
constexpr float kStartFromTop = 1690;
constexpr float kModeFromTop = 1835;

// Makes an object grow in from a fifth of its size over `time` seconds. The number tiles and the
// cards of both panels share it.
void AddEntrance(GameObject* g, float time) {
    auto* anim = g->AddComponent<tovani::MenuAnimation>();
    anim->offset = true;
    anim->effectTime = time;
    anim->startScale = {0.2f, 0.2f, 1};
    anim->scaleCurve = AnimationCurve::Overshoot(1.08f);
}

// Makes a square text button and collects its object, image and label, so that callers can
// recolour or relabel it without searching again. An empty onClick gives a tile that is only for
// display, as in the score panels.
NumberTile MakeTile(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                    float size, std::function<void()> onClick) {
    const kit::ButtonStyle style{palette::kWhite, palette::kBlack, 64, 26};
    Button* b =
        kit::TextButton(name, parent, anchor, pos, {size, size}, "", style, std::move(onClick));
    NumberTile tile;
    tile.object = b->gameObject();
    tile.face = b->gameObject()->GetComponent<Image>();
    tile.label = b->gameObject()->GetComponentInChildren<Text>(true);
    if (tile.label) {
        // Numbers up to 17 stay on one line: two digits shrink to fit the
        // tile instead of wrapping one over the other.
        tile.label->bold = true;
        tile.label->wrap = false;
        // Best fit picks a size between 32 and 64, the style's own size being the upper limit.
        tile.label->resizeTextForBestFit = true;
        tile.label->resizeTextMaxSize = style.fontSize;
        tile.label->resizeTextMinSize = kMinNumberSize;
    }
    return tile;
}

// A bar: a dark track with a fill that drains to the left.
Image* MakeBar(const std::string& name, GameObject* parent, float fromTop, Color fill,
               GameObject** holder) {
    Image* track =
        kit::Panel(name, parent, kTop, Below(fromTop, 26), {910, 26}, palette::kBarBack, 13);
    Image* img = kit::FilledImage("Fill", track->gameObject(), Sprite::Rounded(13), fill,
                                  Image::FillMethod::Horizontal);
    // The holder is the track with the fill inside it, needed by a caller that wants to show or
    // hide the whole bar. Pass null when the fill is enough, as the time bar does.
    if (holder) *holder = track->gameObject();
    return img;
}

// Builds one score panel for each mode in the same rectangle: score and best with their
// multipliers for the progressive mode, the three counters for the fixed one.
void BuildScorePanels(GameObject* canvas, FifteenControler* game) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* easy =
        kit::Rect("easyScoreUI", canvas, kTop, Below(kScoreRowTop + 95, 190), {1000, 190});
    game->easyScoreUI = easy;
    kit::PlaceLabel("ScoreCaption", easy, "SCORE", 38, theme.textMuted, {0, 1}, {60, -10},
                    {300, 50});
    game->ButtonScore = MakeTile("ButtonScore", easy, {0, 1}, {140, -70}, 110, {});
    game->multiplyText = kit::PlaceLabel("multiplyText", easy, "", 56, theme.accent, {0, 1},
                                         {265, -90}, {180, 80}, true, TextAnchor::MiddleLeft);
    kit::PlaceLabel("BestCaption", easy, "BEST", 38, theme.textMuted, {1, 1}, {-160, -10},
                    {300, 50});
    game->ButtonHighScore = MakeTile("ButtonHighScore", easy, {1, 1}, {-255, -70}, 110, {});
    game->highMultiplyText = kit::PlaceLabel("highMultiplyText", easy, "", 56, theme.accent, {1, 1},
                                             {-60, -90}, {180, 80}, true, TextAnchor::MiddleRight);
    // These two tiles only display a number, so they are taken out of hit testing and do not catch
    // presses.
    for (NumberTile* t : {&game->ButtonScore, &game->ButtonHighScore})
        if (t->face) t->face->raycastTarget = false;

    GameObject* fixed =
        kit::Rect("classicScoreUI", canvas, kTop, Below(kScoreRowTop + 95, 190), {1000, 190});
    game->classicScoreUI = fixed;
    const char* captions[] = {"ATTEMPTS", "WINS", "WON"};
    const char* names[] = {"attemptsText", "winsText", "averageText"};
    for (int i = 0; i < 3; ++i) {
        // The three columns are centred at -333, 0 and 333.
        const float x = -333.f + 333.f * static_cast<float>(i);
        kit::PlaceLabel(std::string(captions[i]) + "Caption", fixed, captions[i], 38,
                        theme.textMuted, kTop, {x, -10}, {320, 50});
        Text* value = kit::PlaceLabel(names[i], fixed, "0", 84, i == 2 ? theme.accent : theme.text,
                                      kTop, {x, -70}, {320, 100}, true);
        if (i == 0) game->attemptsText = value;
        if (i == 1) game->winsText = value;
        if (i == 2) game->averageText = value;
    }
    // Both panels cover the same area, so just one may be active; the scene starts with the
    // progressive one.
    fixed->SetActive(false);
}

void BuildBoard(GameObject* canvas, FifteenControler* game) {
    // A faint board behind the cells, so the grid the numbers sit on reads as one area.
    kit::Panel("BoardBack", canvas, kTop, Below(kBoardCentreFromTop, 1100), {1000, 1100},
               palette::kBoardBack, 40)
        ->raycastTarget = false;
    // The tiles' parent is separate from the back panel, and the tiles all start at its centre;
    // their cells are not known until a trial is dealt.
    GameObject* board =
        kit::Rect("Board", canvas, kTop, Below(kBoardCentreFromTop, 1200), {1000, 1200});
    // The click handlers hold a Ref and test it on each press, so a press after the controller is
    // gone does nothing.
    Ref<FifteenControler> ref = game;
    for (int i = 0; i < game->total; ++i) {
        NumberTile tile = MakeTile("Number" + std::to_string(i + 1), board, {0.5f, 0.5f}, {0, 0},
                                   kTileSize, [ref, i] {
                                       // The handler passes the tile's index, not the number it
                                       // shows: the tile named Number1 sends 0, whatever number
                                       // was dealt to it.
                                       if (FifteenControler* g = ref.get()) g->CheckResult(i);
                                   });
        AddEntrance(tile.object.get(), 0.3f);
        tile.object->SetActive(false);
        // The push order must match the index captured above, so that entry i of listButton is the
        // tile that reports i.
        game->listButton.push_back(tile);
    }
    // A tile cursor: the arrows move between the tiles on show, Return presses.
    kit::AddFocusScope(board, {}, false)->tabMovesFocus = false;  // Tab stays the top bar's
}

}  // namespace

void BuildChimpScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    // The canvas is the parent of the bar, the score panels, the board, the buttons and the panels
    // below, so it has to exist first.
    GameObject* canvas = kit::BuildGameCanvas(theme);

    GameObject* controller = GameObject::Create("FifteenControler");
    controller->AddComponent<MenuControler>();
    auto* game = controller->AddComponent<FifteenControler>();
    controller->AddComponent<tovani::BackToStartMenu>();
    auto* help = controller->AddComponent<ChimpHelp>();
    // The same help component is given to the controller, the top bar and the help panel, so all
    // three work on one object.
    game->helper = help;
    PlaceSoundManagerLumen();

    kit::TopBarDesign bar;
    bar.title = "CHIMP TEST";
    bar.onPause = kit::Bind(game, &FifteenControler::Pause_Click);
    bar.pauseName = "Pause_Click";
    // Capturing the theme by reference is sound even if the bar keeps this function, because it
    // refers to the constant kTheme and not to a local copy.
    bar.placeSound = [&theme](GameObject* c, Vector2 anchor, Vector2 pos, float size) {
        PlaceSoundButtonLumen(c, anchor, pos, size, theme.card, theme.text);
    };
    bar.tutorial = help;
    const kit::TopBar top = kit::BuildTopBar(canvas, theme, bar);
    // The icon is looked up by its path under the pause button. If the button or the icon is
    // absent, pauseIcon is left unset, so code using it has to allow for that.
    if (top.pause)
        if (GameObject* icon = GameObject::Find(top.pause->gameObject()->Path() + "/Icon"))
            game->pauseIcon = icon->GetComponent<Image>();

    BuildScorePanels(canvas, game);
    game->timeBar = MakeBar("timeBar", canvas, kBarFromTop, palette::kTimeBar, nullptr);
    GameObject* study = nullptr;
    // The study bar sits 40 below the time bar; as each is 26 high, a gap of 14 remains. Its track
    // is stored as well as its fill.
    game->studyBar = MakeBar("studyBar", canvas, kBarFromTop + 40, palette::kStudyBar, &study);
    game->studyBarObject = study;
    BuildBoard(canvas, game);

    game->MasterStart =
        kit::TextButton("MasterStart", canvas, kTop, Below(kStartFromTop, 120), {620, 120}, "START",
                        kit::Primary(theme), kit::Bind(game, &FifteenControler::MasterStartButton))
            ->gameObject();
    // This button takes the same place and caption as MasterStart but calls a different handler,
    // so only one of the two should be active. It starts hidden, in step with the hidden
    // fixed-mode scores.
    game->ClassicStartButton =
        kit::TextButton("ClassicStartButton", canvas, kTop, Below(kStartFromTop, 120), {620, 120},
                        "START", kit::Primary(theme),
                        kit::Bind(game, &FifteenControler::ClassicFirstStartButton))
            ->gameObject();
    game->ClassicStartButton->SetActive(false);

    Ref<FifteenControler> ref = game;
    // False selects the progressive mode and true the fixed one, matching the order of Mode.
    game->modeToggle = kit::BuildLevelChoice(canvas, theme, kTop, Below(kModeFromTop, 100), 1000,
                                             {{"ProgressiveMode", "PROGRESSIVE",
                                               [ref] {
                                                   if (FifteenControler* g = ref.get())
                                                       g->Toggle_Difficulty(false);
                                               }},
                                              {"FixedMode", "FIXED 5",
                                               [ref] {
                                                   if (FifteenControler* g = ref.get())
                                                       g->Toggle_Difficulty(true);
                                               }}},
                                             0, 100);

    const kit::PanelDesign pause = kit::PauseDesign(
        {{"Play_Click", "RESUME", kit::Bind(game, &FifteenControler::Play_Click), true},
         {"Replay_Click", "RESTART", kit::Bind(game, &FifteenControler::Replay_Click)},
         {"BackToMenu", "MENU", kit::Bind(game, &FifteenControler::BackToMenu)}});
    const kit::ResultPanel pausePanel = kit::BuildResultPanel(canvas, theme, pause);
    game->pausePanel = pausePanel.panel;
    // The entrance goes on the card and not on the panel around it, so only the card is scaled.
    AddEntrance(pausePanel.card, 0.35f);

    kit::PanelDesign over;
    over.name = "gameOverPanel";
    over.icon = "trophy";
    over.title = "GAME OVER";
    over.titleColor = theme.lose;
    over.note = " ";
    // The order of the rows matters: values[0] and values[1] below are read by position. The
    // opening text "5" agrees with kStartLevel, the lowest score and best a game can hold.
    over.rows = {{"SCORE", "gameOverScore", "5"}, {"BEST", "gameOverBest", "5", true}};
    over.buttons = {
        {"Replay_Click", "PLAY AGAIN", kit::Bind(game, &FifteenControler::Replay_Click), true},
        {"BackToMenu", "MENU", kit::Bind(game, &FifteenControler::BackToMenu)}};
    const kit::ResultPanel overPanel = kit::BuildResultPanel(canvas, theme, over);
    game->gameOverPanel = overPanel.panel;
    game->gameOverNote = overPanel.note;
    game->gameOverScore = overPanel.values[0];
    game->gameOverBest = overPanel.values[1];
    AddEntrance(overPanel.card, 0.35f);

    // The help texts come from the game's own record, so the pages are edited in Game.cpp and not
    // here.
    tovani::BuildTutorialPanel(help, kit::HelpFor(Game()));
}

}  // namespace chimp
