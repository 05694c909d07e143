/*
 * Builds the whole Lights scene in code and wires it to its controller. The controller is placed
 * first, since the bar, the buttons and the panels bind to its methods and store references to
 * their widgets in its fields. BuildBoard then makes one button for each cell from the
 * controller's size and fills the lamp list that the controller colours later. No game state is
 * set here: the texts hold placeholders until the controller starts and shows its first board.
 */
#include "games/template/scene/LightsScene.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/template/Game.h"
#include "games/template/scene/LightsGame.h"
#include "games/template/scene/LightsPalette.h"
#include "games/template/scene/LightsTutorial.h"
#include "kit/BarStat.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/PausePanel.h"
#include "kit/TutorialPanel.h"

namespace lights {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

constexpr float kBoardWidth = 900;
constexpr float kBoardTop = 560;  // from the screen's top
constexpr float kLampGap = 24;

void BuildBoard(GameObject* canvas, LightsGame* game) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* frame =
        kit::Panel("Board", canvas, kTop, Below(kBoardTop + kBoardWidth / 2, kBoardWidth),
                   {kBoardWidth, kBoardWidth}, theme.bar, 48)
            ->gameObject();
    // A row has one gap more than it has lamps, counting both borders. With size 3 that is (900 -
    // 24 * 4) / 3 = 268 a lamp.
    const float cell = (kBoardWidth - kLampGap * (game->size + 1)) / static_cast<float>(game->size);
    for (int r = 0; r < game->size; ++r) {
        for (int c = 0; c < game->size; ++c) {
            const int index = r * game->size + c;
            // Offsets run from the frame's top left corner with y pointing up, so rows go
            // negative. With cells of 268, row 1 column 2 lies at x = 24 + 2 * 292 = 608 and y =
            // -24 - 292 = -316.
            const Vector2 pos{kLampGap + c * (cell + kLampGap), -kLampGap - r * (cell + kLampGap)};
            // The handler outlives this loop, so it copies the reference and the index, and tests
            // the reference at the click.
            Ref<LightsGame> ref = game;
            Button* lamp = kit::TextButton("Lamp" + std::to_string(r) + "_" + std::to_string(c),
                                           frame, {0, 1}, pos, {cell, cell}, "",
                                           {palette::kLampOff, theme.text, 40, 36}, [ref, index] {
                                               if (LightsGame* g = ref.get())
                                                   g->OnLampPressed(index);
                                           });
            // Pushed in the same row by row order as index, because the controller uses a position
            // in this list as the cell's index in both directions.
            game->lamps.push_back(lamp->gameObject()->GetComponent<Image>());
        }
    }
    // The keyboard cursor: a ring that moves from lamp to lamp.
    GameObject* cursor = GameObject::CreateUI("cursor", frame);
    cursor->transform()->Stretch(-10, -10, -10, -10);
    auto* ring = cursor->AddComponent<Image>();
    ring->sprite = Sprite::MakeRing(0.08f);
    ring->color = palette::kCursor;
    // The ring lies over a lamp's button and would otherwise take the clicks meant for it.
    ring->raycastTarget = false;
    game->cursor = cursor;
}

}  // namespace

void BuildLightsScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme);
    const auto controller = kit::PlaceGameController<LightsGame, LightsTutorial>("LightsGame");
    LightsGame* game = controller.game;
    LightsTutorial* tutorial = controller.help;

    kit::TopBarDesign bar;
    bar.title = "LIGHTS";
    bar.onPause = kit::Bind(game, &LightsGame::OpenPauseDialog);
    bar.pauseName = "OpenPauseDialog";
    bar.height = 430;
    const kit::TopBar top = kit::BuildSoundTopBar(canvas, theme, bar, tutorial);

    // Second row of the bar: moves and best.
    const float rowTop = top.belowFirstRow;
    game->movesText = kit::PlaceBarStat(canvas, theme, rowTop,
                                        {.name = "movesText",
                                         .caption = "MOVES",
                                         .x = -220,
                                         .width = 360,
                                         .value = "0",
                                         .captionName = "MovesCaption"});
    game->bestText = kit::PlaceBarStat(canvas, theme, rowTop,
                                       {.name = "bestText",
                                        .caption = "BEST",
                                        .x = 220,
                                        .width = 360,
                                        .value = "-",
                                        .captionName = "BestCaption",
                                        .accent = true});

    // Reads the controller's size now, while its Start makes the rules board from the same field
    // later. Changing the size in between would leave lamps and cells out of step.
    BuildBoard(canvas, game);
    // Measured from the board's lower edge at 560 + 900 = 1460, which puts this button at 1600;
    // moving or resizing the board carries it along.
    kit::TextButton("RestartGame", canvas, kTop, Below(kBoardTop + kBoardWidth + 140, 132),
                    kit::kPanelButton, "NEW BOARD", kit::Secondary(theme),
                    kit::Bind(game, &LightsGame::RestartGame));

    const kit::PanelDesign pause = kit::PauseDesign(
        {{"ClosePauseDialog", "RESUME", kit::Bind(game, &LightsGame::ClosePauseDialog), true},
         {"RestartGame", "NEW BOARD", kit::Bind(game, &LightsGame::RestartGame)},
         {"BackToMenu", "MENU", kit::Bind(game, &LightsGame::BackToMenu)}});
    game->pausePanel = kit::BuildResultPanel(canvas, theme, pause).panel;

    kit::PanelDesign win;
    win.name = "winPanel";
    win.icon = "trophy";
    win.title = "ALL DARK!";
    win.titleColor = theme.win;
    win.rows = {{"MOVES", "winMoves", "0"}};
    // The panel's restart button shares its handler with the one under the board, and that handler
    // also hides both panels, so no separate close step is needed.
    win.buttons = {{"RestartGame", "PLAY AGAIN", kit::Bind(game, &LightsGame::RestartGame), true},
                   {"BackToMenu", "MENU", kit::Bind(game, &LightsGame::BackToMenu)}};
    const kit::ResultPanel winPanel = kit::BuildResultPanel(canvas, theme, win);
    game->winPanel = winPanel.panel;
    // The moves row is the first and sole entry of win.rows, so its text is value 0. A row added
    // ahead of it would shift this index.
    game->winMoves = winPanel.values[0];

    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game()));
}

}  // namespace lights
