// Builds the Classic 2048 scene; see Classic2048Scene.h.
#include "games/2048classic/scene/Classic2048Scene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/2048classic/Game.h"
#include "games/2048classic/rules/Sizes.h"
#include "games/2048classic/scene/AutoGridLayout.h"
#include "games/2048classic/scene/GameManager2048C.h"
#include "games/2048classic/scene/InputManager2048C.h"
#include "games/2048classic/scene/Palette2048C.h"
#include "games/2048classic/scene/ScoreTracker2048C.h"
#include "games/2048classic/scene/SoundManager2048C.h"
#include "games/2048classic/scene/Tile2048C.h"
#include "games/2048classic/scene/TileStyleHolder2048C.h"
#include "games/2048classic/scene/TouchInputManager2048C.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/ConfirmPanel.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "kit/Widgets.h"

using namespace engine;
namespace palette = classic2048::palette;

namespace {

using classic2048::GameManager2048C;

// Layout of the 1080 x 1920 canvas, measured from the top left.
constexpr float kMargin = 60;
constexpr float kTop = 130;  // the header's top edge
constexpr float kBoardSize = 1000;
// 130 + 530 = 660, so the board's lower edge is at 1660. The title, score boxes, buttons and intro
// line have to fit in the 530 units between kTop and here.
constexpr float kBoardTop = kTop + 530;
constexpr int kBoardPadding = 24;
constexpr float kCellSpacing = 24;  // on 4 x 4; other sizes keep the same share of the board
constexpr float kBoardRadius = 22;
constexpr float kTileRadius = 14;
constexpr Vector2 kScoreBoxSize{220, 150};
constexpr float kIconButton = 110;
constexpr Vector2 kEndCardSize{780, 640};
// 660 + 1000 + 120 = 1780 on a canvas 1920 high, so raising kTop or kBoardSize pushes the row
// towards the bottom edge.
constexpr float kSizeRowTop = kBoardTop + kBoardSize + 120;  // beneath the hint
constexpr Vector2 kSizeButton{220, 100};
// Measured from centre to centre: 220 wide buttons leave gaps of 20, and four of them span 3 * 240
// + 220 = 940 of the 1080 units.
constexpr float kSizeSpacing = 240;

// Anchors count upwards from the bottom left, so y = 1 is the top edge and offsets down the page
// are negative.
Vector2 TopLeft() {
    return {0, 1};
}

// Makes a bold label that stays on one line. It sets no position, so the caller must still place
// the result with Anchor or Stretch.
Text* BoldLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = tovani::kit::Label(name, parent, text, size, color, align);
    t->bold = true;
    t->wrap = false;
    return t;
}

// A brown box with a small caption over a large white number.
Text* ScoreBox(const std::string& boxName, const std::string& caption, const std::string& valueName,
               GameObject* parent, float xFromRight) {
    // Anchored to the canvas's top right corner, hence the negated xFromRight. The caption and the
    // value are children of the box and move with it.
    GameObject* box = tovani::kit::Panel(boxName, parent, {1, 1}, {-xFromRight, -kTop},
                                         kScoreBoxSize, palette::kScoreBox, 12)
                          ->gameObject();
    box->GetComponent<Image>()->raycastTarget = false;
    Text* label = BoldLabel(boxName + "Label", box, caption, 34, palette::kBoxLabel);
    label->transform()->Anchor({0.5f, 1}, {0, -14}, {kScoreBoxSize.x, 46});
    Text* value = BoldLabel(valueName, box, "0", 64, palette::kLightText);
    value->transform()->Anchor({0.5f, 0}, {0, 14}, {kScoreBoxSize.x - 16, 84});
    // The number may shrink from 64 down to 30 to stay within 220 - 16 = 204 units, so a long
    // score does not run over the box's sides.
    value->resizeTextForBestFit = true;
    value->resizeTextMinSize = 30;
    value->resizeTextMaxSize = 64;
    return value;
}

// Returns the button with no click action; the caller has to add its own listener.
Button* BrownButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                    Vector2 size, const std::string& label) {
    return tovani::kit::TextButton(name, parent, anchor, pos, size, label,
                                   tovani::kit::Primary(palette::kTheme));
}

// Builds everything above the board and, on the way, fills in the tracker's two text pointers and
// the manager's two sound buttons. All three components must therefore exist before it is called.
void BuildHeader(GameObject* canvas, GameManager2048C* gm, classic2048::ScoreTracker2048C* tracker,
                 tovani::Tutorial2048Classic* tutorial) {
    Text* title =
        BoldLabel("Title", canvas, "2048", 140, palette::kDarkText, TextAnchor::MiddleLeft);
    title->transform()->Anchor(TopLeft(), {kMargin - 8, -kTop + 15}, {460, 180});

    tracker->HighScoreText = ScoreBox("BestBox", "BEST", "HighScoreText", canvas, kMargin);
    // The score box stands left of the best box: 60 + 220 + 20 = 300 units from the right edge.
    tracker->ScoreText =
        ScoreBox("ScoreBox", "SCORE", "ScoreText", canvas, kMargin + kScoreBoxSize.x + 20);

    // The click handlers capture a Ref and test it on each click, so a click does nothing once
    // that Ref is empty.
    Ref<GameManager2048C> gmRef = gm;
    Button* newGame = BrownButton("NewGameButtonHandler", canvas, {1, 1}, {-kMargin, -kTop - 210},
                                  {340, 110}, "New Game");
    newGame->onClick.AddListener([gmRef] {
        if (gmRef) gmRef->NewGameButtonHandler();
    });

    Button* help =
        tovani::BuildTutorialOpenButton(tutorial, canvas, TopLeft(), {kMargin, -kTop - 210},
                                        kIconButton, palette::kButton, palette::kLightText);
    // Makes one of two buttons that share a single spot, x = 60 + 110 + 30 = 200. Both call the
    // same handler without saying which was pressed, so the handler has to know the sound state
    // itself.
    auto soundButton = [&](const std::string& name, const std::string& icon) {
        Button* b = tovani::kit::IconButton(name, canvas, TopLeft(),
                                            {kMargin + kIconButton + 30, -kTop - 210}, kIconButton,
                                            icon, palette::kButton, palette::kLightText);
        b->onClick.AddListener([gmRef] {
            if (gmRef) gmRef->CheckSoundFxHandler();
        });
        return b->gameObject();
    };
    gm->soundOnButton = soundButton("soundOnButton", "sound_on");
    gm->soundOffButton = soundButton("soundOffButton", "sound_off");
    // The two buttons overlap exactly, so one of them has to be hidden; the scene starts with the
    // on button showing.
    gm->soundOffButton->SetActive(false);
    // Tab reaches these buttons; the arrows stay the board's.
    tovani::kit::AddBarKeys(canvas, {newGame, help, gm->soundOnButton->GetComponent<Button>(),
                                     gm->soundOffButton->GetComponent<Button>()});

    Text* intro = tovani::kit::Label("Intro", canvas, "Join the numbers and get to the 2048 tile!",
                                     40, palette::kDarkText, TextAnchor::MiddleLeft);
    intro->transform()->Anchor(TopLeft(), {kMargin, -kTop - 360}, {1080 - 2 * kMargin, 70});
}

// Builds two grids of size * size children that fill the same rectangle: still slots below, and
// cells with the moving tiles above. Both use the same fitter, so a slot and a cell with the same
// child index land on the same place.
void BuildCells(GameObject* board, int size) {
    // Larger boards get narrower gaps: 32 units on 3 x 3, 24 on 4 x 4 and 16 on 6 x 6.
    const float spacing =
        kCellSpacing * static_cast<float>(classic2048::kDefaultSize) / static_cast<float>(size);
    auto fitter = [size, spacing](GameObject* g) {
        g->transform()->Stretch();
        auto* grid = g->AddComponent<classic2048::AutoGridLayout>();
        // With size * size children a fixed column count of size gives as many rows. On 4 x 4 each
        // cell is (1000 - 48 - 3 * 24) / 4 = 220 units wide and high.
        grid->constraintCount = size;
        grid->padding = {kBoardPadding, kBoardPadding, kBoardPadding, kBoardPadding};
        grid->spacing = {spacing, spacing};
    };
    // The empty slots lie beneath the cells, so a gliding tile is never
    // hidden by the slot of a cell it passes.
    GameObject* slots = GameObject::CreateUI("Slots", board);
    fitter(slots);
    GameObject* cells = GameObject::CreateUI("Cells", board);
    fitter(cells);
    // One loop fills both parents, which keeps their child order equal. Adding a child to just one
    // of them would shift its tiles off their slots.
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const std::string suffix = std::to_string(r) + "_" + std::to_string(c);
            auto* slot = GameObject::CreateUI("Slot_" + suffix, slots)->AddComponent<Image>();
            slot->sprite = Sprite::Rounded(kTileRadius);
            slot->color = palette::kEmptySlot;
            slot->raycastTarget = false;

            GameObject* cell = GameObject::CreateUI("Cell_" + suffix, cells);
            // The grid places the outer cell, while all that is visible sits on this child. Hiding
            // the child leaves the cell in the layout, with its Animator and Tile2048C still
            // active. The name comes from Tile2048C so that both use the same one.
            GameObject* numbered =
                GameObject::CreateUI(classic2048::Tile2048C::kNumberedCell, cell);
            numbered->transform()->Stretch();
            auto* image = numbered->AddComponent<Image>();
            image->sprite = Sprite::Rounded(kTileRadius);
            image->raycastTarget = false;
            Text* text = BoldLabel("Number", numbered, "", 100, palette::kDarkText);
            text->transform()->Stretch(6, 6, 6, 6);

            auto* animator = cell->AddComponent<Animator>();
            classic2048::Tile2048C::DefineAnimations(*animator, numbered);
            auto* tile = cell->AddComponent<classic2048::Tile2048C>();
            // Zero-based and equal to the name's suffix: Cell_2_1 has indRow 2 and indCol 1.
            tile->indRow = r;
            tile->indCol = c;
            tile->TileImage = image;
            tile->TileText = text;
            tile->TileAnimator = animator;
            // Every cell starts without a visible tile, so the board first shows just its slots.
            numbered->SetActive(false);
        }
    }
}

// A row of the board sizes beneath the board; the one on the screen is lit.
// Choosing one starts a new game on it (asking first when a game would be lost).
void BuildSizeRow(GameObject* canvas, GameManager2048C* gm, int chosen) {
    // Centres the row on the canvas: with four sizes the first offset is -240 * 3 / 2 = -360, and
    // the buttons stand at -360, -120, 120 and 360.
    const float first = -kSizeSpacing * static_cast<float>(classic2048::kBoardSizeCount - 1) / 2;
    Ref<GameManager2048C> gmRef = gm;
    for (int i = 0; i < classic2048::kBoardSizeCount; ++i) {
        const classic2048::BoardSize& s = classic2048::kBoardSizes[i];
        const bool on = s.size == chosen;
        tovani::kit::ButtonStyle style =
            on ? tovani::kit::Primary(palette::kTheme) : tovani::kit::Secondary(palette::kTheme);
        style.fontSize = 38;
        style.radius = 30;
        const int side = s.size;
        // The lit button gets the same handler as the others, so RequestSize can also be called
        // with the size already on screen.
        tovani::kit::TextButton(
            "Size" + std::string(s.id), canvas, {0.5f, 1},
            {first + kSizeSpacing * static_cast<float>(i), -kSizeRowTop - kSizeButton.y / 2},
            kSizeButton, std::string(s.name), style, [gmRef, side] {
                if (gmRef) gmRef->RequestSize(side);
            });
    }
}

// Lays a veil over the whole board with a result card on it, and hands the manager the panel, both
// result headings and the final score text. The panel is a child of the board, so it covers the
// tiles but leaves the header and the size row in reach.
void BuildEndPanel(GameObject* board, GameManager2048C* gm) {
    Image* overlay = tovani::kit::Panel("gameOverPanel", board, {0.5f, 0.5f}, {0, 0},
                                        {kBoardSize, kBoardSize}, palette::kOverlay, kBoardRadius);
    overlay->raycastTarget = true;  // the board beneath takes no taps
    GameObject* panel = overlay->gameObject();
    gm->gameOverPanel = panel;
    // A plain card over the veiled board keeps the result easy to read.
    GameObject* card = tovani::kit::Panel("Card", panel, {0.5f, 0.5f}, {0, 0}, kEndCardSize,
                                          palette::kBackground, 28)
                           ->gameObject();
    // The card needs no hit area of its own, because the overlay behind it already stops taps.
    card->GetComponent<Image>()->raycastTarget = false;

    Text* over = BoldLabel("gameOverText", card, "Game over!", 110, palette::kDarkText);
    over->transform()->Anchor({0.5f, 1}, {0, -50}, {kEndCardSize.x - 60, 160});
    gm->gameOverText = over->gameObject();

    Image* banner = tovani::kit::Panel("youWinText", card, {0.5f, 1}, {0, -40},
                                       {kEndCardSize.x - 80, 180}, palette::kWinBanner, 20);
    banner->raycastTarget = false;
    Text* win = BoldLabel("Text", banner->gameObject(), "You win!", 110, palette::kTileText);
    win->transform()->Stretch();
    // The banner is handed over rather than the text inside it, so switching youWinText shows or
    // hides both together.
    gm->youWinText = banner->gameObject();
    // The banner and the "Game over!" text take the same place at the top of the card, so only one
    // should be active at a time. The card starts with the losing text.
    banner->gameObject()->SetActive(false);

    Text* caption = BoldLabel("FinalScoreLabel", card, "SCORE", 40, palette::kMutedText);
    caption->transform()->Anchor({0.5f, 1}, {0, -250}, {600, 56});
    Text* score = BoldLabel("finalScoreText", card, "0", 110, palette::kDarkText);
    score->transform()->Anchor({0.5f, 1}, {0, -300}, {kEndCardSize.x - 60, 140});
    gm->finalScoreText = score;

    Ref<GameManager2048C> gmRef = gm;
    // Uses the same handler as the header's New Game button, so a change to that handler affects
    // both.
    BrownButton("Restart", card, {0.5f, 0}, {0, 50}, {400, 130}, "Restart")
        ->onClick.AddListener([gmRef] {
            if (gmRef) gmRef->NewGameButtonHandler();
        });
    // Hides the whole panel at once; its children keep their own active flags for when it is shown
    // again.
    panel->SetActive(false);
}

}  // namespace

namespace classic2048 {

// Creates the components that run the game first and the canvas after them, because the builders
// store pointers in the manager and the tracker. The size is read once and passed to the manager,
// the best score key, the cells and the size row, which must all agree on it.
void Build2048ClassicScene(Scene&) {
    const int size = GameManager2048C::SizeToShow();
    GameObject* controller = GameObject::Create("GameManager2048C");
    auto* gm = controller->AddComponent<GameManager2048C>();
    gm->delay = classic2048::kShippedMoveDelay;
    gm->size = size;
    controller->AddComponent<classic2048::InputManager2048C>()->gameManager = gm;
    controller->AddComponent<classic2048::TouchInputManager2048C>()->gameManager = gm;
    controller->AddComponent<tovani::BackToStartMenu>();
    auto* tracker =
        GameObject::Create("ScoreTracker2048C")->AddComponent<classic2048::ScoreTracker2048C>();
    // Each size has its own key: 5 gives "HighScore5x5", while 4, or a side not in the table,
    // gives "HighScore".
    tracker->highScoreKey = std::string(classic2048::BoardSizeOf(size).bestKey);
    GameObject::Create("TileStyleHolder2048C")
        ->AddComponent<classic2048::TileStyleHolder2048C>()
        ->TileStyles = classic2048::ClassicTileStyles();
    classic2048::PlaceSoundManager2048C(nullptr);
    auto* tutorial =
        GameObject::Create("Tutorial2048Classic")->AddComponent<tovani::Tutorial2048Classic>();

    GameObject* canvas = tovani::kit::BuildGameCanvas(palette::kTheme, "Canvas2048C", false, 0);
    BuildHeader(canvas, gm, tracker, tutorial);

    GameObject* board = tovani::kit::Panel("Board", canvas, {0.5f, 1}, {0, -kBoardTop},
                                           {kBoardSize, kBoardSize}, palette::kBoard, kBoardRadius)
                            ->gameObject();
    BuildCells(board, size);
    // Comes after BuildCells so that the panel is a later child of the board and is drawn over the
    // tiles.
    BuildEndPanel(board, gm);

    Text* hint = tovani::kit::Label(
        "Hint", canvas, "Swipe or use the arrow keys to slide the tiles.", 36, palette::kMutedText);
    hint->transform()->Anchor({0.5f, 1}, {0, -kBoardTop - kBoardSize - 50},
                              {1080 - 2 * kMargin, 60});
    BuildSizeRow(canvas, gm, size);

    // The help's buttons and dots in the win banner's gold, not the brown of the page's buttons.
    tovani::HelpContent help = tovani::kit::HelpFor(Game());
    help.accent = palette::kWinBanner;
    // The question's card is the light background: dark words on it, and
    // the second answer on an empty slot's colour so the two stand apart.
    tovani::kit::Theme question = palette::kTheme;
    // Only this copy of the theme is changed; the widgets built from palette::kTheme keep their
    // colours.
    question.text = palette::kInk;
    question.textMuted = palette::kInk;
    question.cardHigh = palette::kEmptySlot;
    // Made after the header, board and size row so that the question appears on top of them.
    gm->confirmPanel = tovani::kit::BuildConfirmPanel(canvas, question);
    // The header's help button was built with this same tutorial object, which ties the button to
    // the panel.
    gm->helpPanel = tovani::BuildTutorialPanel(tutorial, help);
}

}  // namespace classic2048
