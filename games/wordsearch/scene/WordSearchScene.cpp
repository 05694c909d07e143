/*
 * Builds the word search scene in code: a canvas with a top bar, labels, letter board, word list,
 * category panel and result panel, all handed to one WordSearch component through its fields. The
 * builders create objects and fill those fields but run no game logic; letter cells, word labels,
 * category buttons and lines are made here only as templates under inactive holders. Control comes
 * back through the button handlers and through the line drawer, which points at the same
 * component. BuildBoard has to run before BuildLowerPanel, because the undo button needs the
 * drawer that the board creates.
 */
#include "games/wordsearch/scene/WordSearchScene.h"

#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "games/wordsearch/Game.h"
#include "games/wordsearch/rules/WordSearchContent.h"
#include "games/wordsearch/scene/DrawLines.h"
#include "games/wordsearch/scene/WordSearch.h"
#include "games/wordsearch/scene/WordSearchPalette.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace wordsearch {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

constexpr float kLabelTop = 232;
constexpr float kBoardTop = 360;
constexpr float kBoardSide = 980;
constexpr int kBoardPadding = 14;
// The board ends at 360 + 980 = 1340, so the effect line starts 5 units beneath it. The list and
// button tops are also measured from the canvas top and become positions in the lower panel by
// subtracting this value.
constexpr float kEffectTop = 1345;
constexpr float kListTop = 1432;
constexpr Vector2 kWordCell{330, 54};
constexpr float kButtonsTop = 1842;
constexpr Vector2 kCategoryCell{486, 178};

// Returns an empty list when the index file cannot be read, so the scene is still built, just
// without categories. Problems found while reading the content are only logged as warnings, and
// the categories that were read are kept.
std::vector<wordsearch::category> LoadCategories(bool includeWordsWithSameLength) {
    const auto list = Resources::LoadText("WordSearch/categories.txt");
    if (!list) {
        Log::Error("WordSearch: cannot read WordSearch/categories.txt");
        return {};
    }
    // ReadCategories asks for further files through this callback, and the names it passes are
    // taken relative to the WordSearch folder.
    ContentRead read = ReadCategories(
        *list, [](const std::string& name) { return Resources::LoadText("WordSearch/" + name); },
        includeWordsWithSameLength);
    for (const std::string& p : read.problems) Log::Warning("WordSearch: " + p);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // vector would be copied.
    return std::move(read.categories);
}

// The label stretches over its cell, so it follows whatever size the grid layout gives the cell.
GameObject* BuildCellTemplate(GameObject* holder) {
    GameObject* cell = GameObject::CreateUI("characterCell", holder);
    Text* label = kit::Label("label", cell, "", 52, palette::kInk);
    label->transform()->Stretch();
    label->bold = true;
    label->wrap = false;
    return cell;
}

GameObject* BuildWordLabelTemplate(GameObject* holder) {
    GameObject* label = GameObject::CreateUI("wordLabel", holder);
    label->transform()->sizeDelta = kWordCell;
    Text* text = kit::Label("word", label, "", 40, palette::kWordText, TextAnchor::MiddleLeft);
    // The left inset of 56 keeps the word clear of the 48-unit checkmark box at the left edge and
    // leaves 330 - 56 = 274 units for the text.
    text->transform()->Stretch(56, 0, 0, 0);
    text->bold = true;
    text->wrap = false;
    // With wrapping off, a long word shrinks from 40 to 26 at the least, so it stays on one line
    // of the 54-unit row.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 26;
    text->resizeTextMaxSize = 40;
    GameObject* holderBox = kit::Rect("checkmarkHolder", label, {0, 0.5f}, {0, 0}, {48, 48});
    kit::Icon("labelCheckmark", holderBox, kit::kCentre, {0, 0}, 44, "check", palette::kCheck);
    return label;
}

GameObject* BuildCategoryButtonTemplate(GameObject* holder) {
    Button* b = kit::TextButton("categoryButton", holder, kit::kCentre, {0, 0}, kCategoryCell, "",
                                {palette::kCategoryFace, palette::kCategoryName, 50, 36});
    GameObject* g = b->gameObject();
    // TextButton's label is the first child: the category's name, a little above the middle.
    if (Text* name = b->GetComponentInChildren<Text>(true)) {
        name->transform()->Stretch(10, 60, 10, 10);
        name->bold = true;
    }
    Text* progress = kit::Label("progress", g, "", 30, palette::kTheme.textMuted);
    // The insets are left, bottom, right and top: in a cell 178 high the progress line gets 178 -
    // 14 - 110 = 54 units near the bottom.
    progress->transform()->Stretch(10, 14, 10, 110);
    return g;
}

void BuildCategoryPanel(GameObject* canvas, WordSearch* game) {
    GameObject* panel = kit::Rect("categoryPanel", canvas, kTop, {0, -240}, {1080, 1680});
    kit::PlaceLabel("CategoryTitle", panel, "CHOOSE A CATEGORY", 54, palette::kTheme.text, kTop,
                    Below(60, 90), {1000, 90}, true);
    // Two cells and one gap fill this width exactly: 2 * 486 + 28 = 1000. A change to the cell
    // width or the spacing needs a matching change here.
    GameObject* list = kit::Rect("categoryList", panel, kTop, {0, -150}, {1000, 1500});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->cellSize = kCategoryCell;
    grid->spacing = {28, 22};
    game->categoryPanel = panel;
    game->categoryList = list;
    kit::AddFocusScope(panel);  // the arrows move between the categories
    panel->SetActive(false);
}

// Children are drawn in the order they are created: lines, then letters, then the overlay. Moving
// one of these blocks changes what covers what.
void BuildBoard(GameObject* canvas, WordSearch* game) {
    // Below is given the middle of the board, 360 + 980 / 2 = 850, not its top.
    auto* face = kit::Panel("Board", canvas, kTop, Below(kBoardTop + kBoardSide / 2, kBoardSide),
                            {kBoardSide, kBoardSide}, palette::kBoard, 36);
    face->raycastTarget = false;
    GameObject* board = face->gameObject();
    game->boardPanel = board;

    // Lines are drawn beneath the letters.
    GameObject* lines = GameObject::CreateUI("Lines", board);
    lines->transform()->Stretch();
    // The casts give both branches one pointer type, which the conditional operator needs since
    // neither input class converts to the other. The setup that follows then works through the
    // DrawLines base.
    auto* drawer = Input::touchSupported()
                       ? static_cast<DrawLines*>(lines->AddComponent<DrawLinesTouchInput>())
                       : static_cast<DrawLines*>(lines->AddComponent<DrawLinesMouseInput>());
    drawer->wordSearch = game;
    drawer->lineEndLength = 0.85f;
    // The templates are themselves active but lie under an inactive holder, so they are not drawn,
    // and a copy placed under an active parent needs no activation of its own.
    GameObject* templates = GameObject::CreateUI("Templates", board);
    templates->SetActive(false);
    GameObject* lineTemplate = GameObject::CreateUI("line", templates);
    lineTemplate->AddComponent<Image>()->raycastTarget = false;
    drawer->line = lineTemplate;
    GameObject* cursor = GameObject::CreateUI("cursor", lines);
    auto* ring = cursor->AddComponent<Image>();
    ring->sprite = Sprite::MakeRing(0.12f);
    ring->color = palette::kCursor;
    ring->raycastTarget = false;
    cursor->SetActive(false);
    drawer->cursor = cursor;

    GameObject* gridObj = GameObject::CreateUI("Grid", board);
    gridObj->transform()->Stretch();
    auto* layout = gridObj->AddComponent<GridLayoutGroup>();
    // The same 14 units on all four sides leave 980 - 28 = 952 for the letters each way.
    layout->padding = {kBoardPadding, kBoardPadding, kBoardPadding, kBoardPadding};
    game->grid = gridObj;
    game->characterCell = BuildCellTemplate(templates);

    // The start overlay covers the board while the puzzle is made, then fades.
    auto* overlay = kit::Panel("startLevelUI", board, kit::kCentre, {0, 0},
                               {kBoardSide, kBoardSide}, palette::kOverlay, 36);
    // One CanvasGroup lets the panel and both of its labels fade together through a single alpha.
    overlay->gameObject()->AddComponent<CanvasGroup>();
    kit::PlaceLabel("StartTitle", overlay->gameObject(), "GET READY", 80, palette::kTheme.text,
                    kit::kCentre, {0, 60}, {900, 110}, true);
    kit::PlaceLabel("StartNote", overlay->gameObject(), "Hiding the words\xE2\x80\xA6", 44,
                    palette::kTheme.textMuted, kit::kCentre, {0, -50}, {900, 70});
    game->startLevelUI = overlay->gameObject();
}

// Positions inside the panel are canvas positions less kEffectTop: the list starts at 1432 - 1345
// = 87 and the button row is centred at 1842 - 1345 = 497, within the panel's height of 575.
void BuildLowerPanel(GameObject* canvas, WordSearch* game, DrawLines* drawer) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* lower = kit::Rect("LowerPanelCntrl", canvas, kTop, {0, -kEffectTop}, {1080, 575});
    Text* effect = kit::PlaceLabel("wordEffectLabel", lower, "", 68, theme.accent, kTop,
                                   Below(42, 84), {1000, 84}, true);
    game->wordEffectLabel = effect;

    // Three columns and two gaps make 3 * 330 + 2 * 12 = 1014. Five rows take 5 * 54 + 4 * 6 = 294
    // of the 340 units; a sixth would need 354 and run past the box.
    GameObject* list = kit::Rect("wordLabelList", lower, kTop, {0, -(kListTop - kEffectTop)},
                                 {3 * kWordCell.x + 2 * 12, 340});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->cellSize = kWordCell;
    grid->spacing = {12, 6};
    game->wordLabelList = list;
    GameObject* templates = GameObject::CreateUI("Templates", lower);
    templates->SetActive(false);
    game->wordLabel = BuildWordLabelTemplate(templates);

    // The handler keeps a Ref and checks it on each press, so a press after the drawer is gone
    // does nothing.
    engine::Ref<DrawLines> drawerRef = drawer;
    kit::TextButton("undo", lower, kTop, Below(kButtonsTop - kEffectTop, 100, -260), {440, 100},
                    "UNDO", kit::Secondary(theme), [drawerRef] {
                        if (DrawLines* d = drawerRef.get()) d->undo();
                    });
    kit::TextButton("ShowCategories", lower, kTop, Below(kButtonsTop - kEffectTop, 100, 260),
                    {440, 100}, "CATEGORIES", kit::Secondary(theme),
                    kit::Bind(game, &WordSearch::ShowCategories));
    game->LowerPanelCntrl = lower;
}

}  // namespace

void BuildWordSearchScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme);
    const auto controller =
        kit::PlaceGameController<WordSearch, tovani::WordSearchTutorial>("WordSearch");
    WordSearch* game = controller.game;
    tovani::WordSearchTutorial* tutorial = controller.help;
    game->enabledDirections = kAllDirections;
    game->categoryColors.assign(std::begin(palette::kCategoryColors),
                                std::end(palette::kCategoryColors));
    // The load uses the flag as it stands on the component now, so a different value has to be set
    // before this call.
    game->categories = LoadCategories(game->includeWordsWithSameLength);
    kit::BuildSoundTopBar(canvas, theme, "WORD SEARCH", tutorial);

    game->levelLabel = kit::PlaceLabel("levelLabel", canvas, "", 56, theme.text, kTop,
                                       Below(kLabelTop + 32, 64), {1000, 64}, true);
    game->progressLabel = kit::PlaceLabel("progressLabel", canvas, "", 34, theme.textMuted, kTop,
                                          Below(kLabelTop + 92, 44), {1000, 44});

    BuildBoard(canvas, game);
    // The grid's parent is the board, and Lines is another child of it. Asking for the base class
    // finds the touch or the mouse version, whichever BuildBoard added.
    DrawLines* drawer = game->grid->parent()->FindChild("Lines")->GetComponent<DrawLines>();
    BuildLowerPanel(canvas, game, drawer);
    BuildCategoryPanel(canvas, game);
    {
        GameObject* templates = GameObject::CreateUI("Templates", canvas);
        templates->SetActive(false);
        game->categoryButton = BuildCategoryButtonTemplate(templates);
    }

    kit::PanelDesign end;
    end.name = "endPanelForDone";
    end.icon = "trophy";
    end.title = "WELL DONE!";
    end.titleColor = theme.win;
    end.note = "All words found.";
    // The order matters: after the build, buttons[0] is taken as the next-puzzle button and
    // buttons[1] as the categories button.
    end.buttons = {{"NextPuzzle", "NEXT PUZZLE", kit::Bind(game, &WordSearch::NextPuzzle), true},
                   {"ShowCategories", "CATEGORIES", kit::Bind(game, &WordSearch::ShowCategories)}};
    const kit::ResultPanel panel = kit::BuildResultPanel(canvas, theme, end);
    game->endPanelForDone = panel.panel;
    game->endPanelNote = panel.note;
    // The size checks leave the game's fields unset, instead of indexing past the end, if fewer
    // buttons come back.
    if (!panel.buttons.empty())
        game->endPanelNextLabel = panel.buttons[0]->GetComponentInChildren<Text>(true);
    if (panel.buttons.size() > 1) game->endPanelCategories = panel.buttons[1]->gameObject();

    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), palette::kTheme));
}

}  // namespace wordsearch
