/*
 * Builds the trivia quiz in code: one canvas with the question screen, the pause and result
 * panels, the category screens and the start panel. BuildTriviaScene makes the OrbGameController
 * first, and the builders then either store their panels in it or give objects the names it looks
 * for, such as TimerIcon or Answers/Answer1, so a changed name can cut an element off without a
 * compile error. Building order is also drawing order: later objects cover earlier ones, except
 * the pause and error panels, which are moved afterwards. One list of Category objects feeds both
 * the grid and the wheel.
 */
#include "games/trivia/scene/TriviaScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AppSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbAnimateColors.h"
#include "games/trivia/scene/OrbCategoryGrid.h"
#include "games/trivia/scene/OrbCategorySelector.h"
#include "games/trivia/scene/OrbDynamicGrid.h"
#include "games/trivia/scene/OrbDynamicXML.h"
#include "games/trivia/scene/OrbGameController.h"
#include "games/trivia/scene/OrbLockLevelButton.h"
#include "games/trivia/scene/OrbPause.h"
#include "games/trivia/scene/OrbSelectButton.h"
#include "games/trivia/scene/TriviaKeys.h"
#include "games/trivia/scene/TriviaPalette.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/OrbPlaySound.h"
#include "kit/OrbToggleSound.h"
#include "kit/SoundSetting.h"

namespace Orbet {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kBottom;
using kit::kCentre;
using kit::kTop;

// Each colour is dark enough for the white name on it (4.5 : 1).
const ShippedCategory kShippedCategories[12] = {
    {"Geography", "Trivia/Geography.xml", "globe", 0x2074C9},
    {"Science", "Trivia/Science.xml", "lightbulb", 0x8E44AD},
    {"Arithmetic", "", "plus", 0xB25E14},
    {"History", "Trivia/History.xml", "clock", 0xA1680C},
    {"Nature", "Trivia/Nature.xml", "heart", 0x1E8449},
    {"Space", "Trivia/Space.xml", "star", 0x34495E},
    {"Sport", "Trivia/Sport.xml", "trophy", 0xC0392B},
    {"Music and art", "Trivia/MusicArt.xml", "sound_on", 0xD6336C},
    {"Food", "Trivia/Food.xml", "home", 0x12816B},
    {"Words", "Trivia/Words.xml", "mail", 0x5D6D7E},
    {"Transport", "Trivia/Transport.xml", "arrow_right", 0x7A4B2A},
    {"Myths and legends", "Trivia/Myths.xml", "question", 0x6C3483},
};

namespace {

const kit::Theme& Th() {
    return palette::kTheme;
}

// Sets the slots in the player strip, the top of the players slider and the rows on the victory
// panel. kPlayerColors has four entries and is indexed by slot, so a larger number here needs more
// colours there first.
constexpr int kPlayerSlots = 4;
// The controller's keys 1 to 4 pick answers, so this count and the digits painted on the slots
// belong together.
constexpr int kAnswerSlots = 4;
constexpr float kQuestionTop = 520;
constexpr float kQuestionHeight = 560;
// The answers hang 40 units below the question panel: 520 + 560 + 40 = 1120 units from the top of
// the canvas. Moving or resizing the question moves them along.
constexpr float kAnswersTop = kQuestionTop + kQuestionHeight + 40;
constexpr float kAnswerHeight = 150;
constexpr float kAnswerGap = 18;
constexpr float kWidth = 980;

// A plain UI object with its anchor, its own pivot and a position.
GameObject* Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot,
                  Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Transform* t = g->transform();
    // With both anchors on one point, sizeDelta is the object's own size and does not depend on
    // the parent's. Objects that should follow their parent's size use Stretch instead.
    t->anchorMin = t->anchorMax = anchor;
    t->pivot = pivot;
    t->anchoredPosition = pos;
    t->sizeDelta = size;
    return g;
}

// A text on the object itself, so it can be found under the object's name.
Text* FillText(GameObject* g, const std::string& text, int size, Color color, bool bold = false,
               float = 0) {
    Text* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    t->bold = bold;
    t->wrap = true;
    // The words must not catch the pointer, or a press on a label would miss the control beneath
    // it.
    t->raycastTarget = false;
    return t;
}

// Shortens the many button bindings below; T is deduced, so the same helper serves the game
// controller and the category selector.
template <class T>
std::function<void()> Call(T* target, void (T::*handler)()) {
    return kit::Bind(target, handler);
}

// ------------------------------------------------------------------ question screen

void BuildPlayers(GameObject* canvas, OrbGameController* game) {
    // A carousel: the strip slides so the player whose turn it is stands in
    // the marked middle slot; the frame clips it at its edges.
    GameObject* frame = Place("PlayersFrame", canvas, {0.5f, 1}, {0.5f, 1}, {0, -226}, {1000, 160});
    frame->AddComponent<RectMask2D>();
    // Built before the strip, so the names and scores slide over the mark and not behind it. It
    // belongs to the frame, which is why it stays put while the strip moves.
    kit::Panel("CurrentPlayerMark", frame, kCentre, {0, 0}, {204, 156}, Th().bar, 30)
        ->raycastTarget = false;
    // The strip's pivot is its left edge, placed 100 left of the frame's middle, so the first
    // 200-wide slot spans -100 to 100 and stands centred. Each further player is 200 more to the
    // left: the third is centred when the strip is at -100 - 400 = -500.
    GameObject* strip =
        Place("PlayersObject", frame, {0.5f, 1}, {0, 1}, {-100, -10}, {200.0f * kPlayerSlots, 150});
    // Each pass adds one entry to players and one to playerViews, so the same index means the same
    // player in both lists. Adding to one without the other would show scores and lives on the
    // wrong slot.
    for (int i = 0; i < kPlayerSlots; ++i) {
        GameObject* slot = Place("Player" + std::to_string(i + 1), strip, {0, 1}, {0, 1},
                                 {200.0f * i, 0}, {200, 150});
        // All four players are made here whatever number is chosen later; the slider on the start
        // panel passes the chosen number to the controller.
        Types::Player p;
        p.name = "Player " + std::to_string(i + 1);
        p.lives = 3;
        game->players.push_back(p);
        PlayerView v;
        v.color = palette::kPlayerColors[i];
        v.nameText =
            kit::PlaceLabel("nameText", slot, p.name, 34, v.color, kTop, {0, -6}, {196, 44});
        v.scoreText =
            kit::PlaceLabel("scoreText", slot, "0", 52, Th().text, kTop, {0, -50}, {196, 60}, true);
        // The back and the bar share one rectangle, 128 wide and starting 64 left of the slot's
        // middle. The back comes first, so it shows wherever the bar no longer covers it.
        GameObject* back = Place("LivesBack", slot, {0.5f, 0}, {0, 0.5f}, {-64, 22}, {128, 14});
        back->AddComponent<Image>()->color = Th().cardHigh;
        // The pivot is on the left edge, so a narrower bar loses length on its right and keeps its
        // start. The full width of 128 matches the controller's livesBarWidth and has to change
        // with it.
        GameObject* bar = Place("livesBar", slot, {0.5f, 0}, {0, 0.5f}, {-64, 22}, {128, 14});
        auto* img = bar->AddComponent<Image>();
        img->color = palette::kLives;
        img->raycastTarget = false;
        v.livesBar = img;
        game->playerViews.push_back(v);
    }
}

// The timer and the bonus share one line, 440 below the top. The controller finds the timer by
// name at the start of the scene, while the bonus is handed over directly.
void BuildTimerAndBonus(GameObject* canvas, OrbGameController* game) {
    GameObject* timer = Place("TimerIcon", canvas, {0, 1}, {0.5f, 0.5f}, {110, -440}, {130, 130});
    auto* ring = timer->AddComponent<Image>();
    ring->sprite = Sprite::MakeCircle();
    ring->color = Th().cardHigh;
    GameObject* bar = GameObject::CreateUI("Bar", timer);
    // The bar is stretched over the whole icon, so the ring keeps to the edge of the circle at
    // whatever size the icon has.
    bar->transform()->Stretch();
    auto* fill = bar->AddComponent<Image>();
    fill->sprite = Sprite::MakeRing(0.16f);
    fill->color = palette::kTimerBar;
    // A radially filled image can show part of the ring, which a time bar needs; a simple image
    // would show it whole.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->raycastTarget = false;
    GameObject* t = GameObject::CreateUI("Text", timer);
    t->transform()->Stretch();
    FillText(t, "", 48, Th().text, true, 0)->gameObject();

    GameObject* bonus = Place("bonusObject", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -440}, {300, 96});
    bonus->AddComponent<Image>()->sprite = Sprite::Rounded(48);
    bonus->GetComponent<Image>()->color = Th().card;
    kit::Icon("BonusStar", bonus, {0, 0.5f}, {30, 0}, 56, "star", Th().accent);
    // Moved 24 to the right of the middle to make room for the star at the left end.
    GameObject* text = Place("Text", bonus, {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 0}, {220, 90});
    FillText(text, "", 50, Th().accent, true, 0);
    game->bonusObject = bonus;

    // The progress text sits apart from the sliding strip of tabs.
    kit::PlaceLabel("ProgressText", canvas, "", 44, Th().textMuted, {1, 1}, {-60, -440}, {200, 80},
                    true, TextAnchor::MiddleRight);
}

// Builds the panel that carries the question in words, with a picture, a sound button and a
// continue button on it. The children are named because the controller keeps its own references to
// the text, image and buttons, which are not set here.
void BuildQuestion(GameObject* canvas, OrbGameController* game) {
    Image* panel = kit::Panel("questionObject", canvas, kTop,
                              Below(kQuestionTop + kQuestionHeight / 2, kQuestionHeight),
                              {kWidth, kQuestionHeight}, palette::kQuestionPanel, 48);
    GameObject* q = panel->gameObject();
    auto* button = q->AddComponent<Button>();
    // The whole panel is a button but starts switched off, so a tap on the question does nothing
    // until it is made pressable.
    button->SetInteractable(false);
    game->questionObject = q;

    GameObject* image = Place("Image", q, {0.5f, 1}, {0.5f, 1}, {0, -30}, {560, 290});
    // The picture lets the pointer through, so a tap on it counts as a tap on the panel.
    image->AddComponent<Image>()->raycastTarget = false;
    // The video has exactly the picture's rectangle and would lie over it, so it starts hidden.
    GameObject* video = Place("Video", q, {0.5f, 1}, {0.5f, 1}, {0, -30}, {560, 290});
    video->SetActive(false);

    GameObject* text = GameObject::CreateUI("Text", q);
    text->transform()->Stretch(40, 30, 40, 30);
    auto* t = text->AddComponent<Text>();
    t->fontSize = 58;
    t->color = Th().text;
    t->wrap = true;
    // Best fit chooses a size between 30 and 58, so a short question is set large and a long one
    // shrinks to stay in the panel. The upper limit equals fontSize; change the two together.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 30;
    t->resizeTextMaxSize = 58;
    t->raycastTarget = false;

    // The callback keeps a Ref and asks it again at each press, so a press that finds the
    // controller gone does nothing.
    kit::IconButton("ButtonPlaySound", q, {1, 1}, {-70, -70}, 100, "sound_on", Th().cardHigh,
                    Th().text, [g = Ref<OrbGameController>(game)] {
                        if (OrbGameController* c = g.get()) c->PlayQuestionSound();
                    });
    // Goes to the same SkipQuestion as other ways of moving on, so the button needs no state of
    // its own.
    kit::TextButton("ButtonContinue", q, kBottom, {0, 20}, {520, 80}, "TAP TO CONTINUE",
                    {Th().accent, Th().accentText, 36, 40},
                    Call(game, &OrbGameController::SkipQuestion));
}

// Takes no controller, because the slots are found by their path, Answers/Answer1 and so on. The
// box is as high as its slots and the gaps between them: 4 * 150 + 3 * 18 = 654.
void BuildAnswers(GameObject* canvas) {
    const float height = kAnswerSlots * kAnswerHeight + (kAnswerSlots - 1) * kAnswerGap;
    GameObject* answers =
        Place("Answers", canvas, {0.5f, 1}, {0.5f, 1}, {0, -kAnswersTop}, {kWidth, height});
    for (int i = 0; i < kAnswerSlots; ++i) {
        // Names count from 1 and positions from 0. One slot and its gap take 168 units, so
        // Answer3, with i = 2, has its top at -336.
        GameObject* slot = Place("Answer" + std::to_string(i + 1), answers, {0.5f, 1}, {0.5f, 1},
                                 {0, -(kAnswerHeight + kAnswerGap) * i}, {kWidth, kAnswerHeight});
        auto* img = slot->AddComponent<Image>();
        img->sprite = Sprite::Rounded(40);
        img->color = palette::kAnswer;
        auto* b = slot->AddComponent<Button>();
        // Names the slot's background as the graphic the button tints; the digit, the words and
        // the picture keep their own colours.
        b->targetGraphic = img;
        b->disabledColor = Color::white();  // a tried answer keeps its red, not a grey veil
        // Shows the number key that picks this slot.
        kit::PlaceLabel("Key", slot, std::to_string(i + 1), 36, Th().textMuted, {0, 0.5f}, {24, 0},
                        {50, 60}, true);
        GameObject* text = GameObject::CreateUI("Text", slot);
        // The wide left margin of 90 keeps the words clear of the digit.
        text->transform()->Stretch(90, 10, 40, 10);
        auto* t = text->AddComponent<Text>();
        t->fontSize = 44;
        t->color = palette::kAnswerText;
        t->wrap = true;
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 26;
        t->resizeTextMaxSize = 44;
        t->raycastTarget = false;
        // A picture answer sits in the middle of the slot, 130 high inside 150, so a rim of the
        // slot's colour stays visible around it to show right or wrong.
        GameObject* pic = Place("Image", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {210, 130});
        auto* picImg = pic->AddComponent<Image>();
        // Pictures of other proportions are fitted into the 210 by 130 box without being
        // stretched.
        picImg->preserveAspect = true;
        picImg->raycastTarget = false;
    }
    // The keyboard focus: a bright edge on the focused answer.
    GameObject* ring =
        Place("FocusRing", answers, {0, 0.5f}, {0, 0.5f}, {0, 0}, {14, kAnswerHeight - 30});
    // One ring serves all the slots. It is a child of Answers and not of a slot, so it can be
    // moved from one answer to another, and it comes after the slots, so it draws over them.
    auto* ringImg = ring->AddComponent<Image>();
    ringImg->sprite = Sprite::Rounded(7);
    ringImg->color = palette::kFocus;
    ringImg->raycastTarget = false;
}

// Builds the row of question tabs with a single tab in it; the controller, which has
// progressObject and progressTabObject, sees to the rest of the row. The strip's left edge stands
// at the middle of the screen, so the row begins there and can be slid.
void BuildProgress(GameObject* canvas) {
    GameObject* strip = Place("ProgressObject", canvas, {0.5f, 0}, {0, 0.5f}, {0, 110}, {1400, 64});
    auto* grid = strip->AddComponent<GridLayoutGroup>();
    grid->cellSize = {60, 60};
    grid->spacing = {14, 0};
    // One fixed row makes tabs line up sideways and never wrap. A tab and its gap take 60 + 14 =
    // 74 units, so ten tabs are 10 * 60 + 9 * 14 = 726 long and fit the 1400 of the strip.
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::MiddleLeft;
    GameObject* tab = Place("Tab", strip, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto* img = tab->AddComponent<Image>();
    img->sprite = Sprite::Rounded(16);
    img->color = palette::kTab;
    // The tab's label has to stay its child, so that a copy of the tab brings its own label along.
    GameObject* text = GameObject::CreateUI("Text", tab);
    text->transform()->Stretch();
    FillText(text, "", 28, Th().text, true, 0);
}

// ------------------------------------------------------------------ panels

kit::ResultPanel Simple(GameObject* canvas, const std::string& name, const std::string& icon,
                        const std::string& title, const std::string& note,
                        std::vector<kit::PanelButton> buttons) {
    // Fills in the parts that differ between plain panels; whatever else a PanelDesign holds keeps
    // its default.
    kit::PanelDesign design;
    design.name = name;
    design.icon = icon;
    design.title = title;
    design.note = note;
    design.buttons = std::move(buttons);
    return kit::BuildResultPanel(canvas, Th(), design);
}

// y is the distance down from the parent's top, and the sign is turned here: 90 becomes a position
// of -90.
Text* ScoreLine(const std::string& name, GameObject* parent, const std::string& text, float y,
                Color color, int size = 52) {
    return kit::PlaceLabel(name, parent, text, size, color, kTop, {0, -y}, {760, 70}, true);
}

// Builds the panel for a lost game and leaves it in game->gameOverCanvas. BuildTriviaScene reads
// that reference to place the pause panel, so this has to run before that step.
void BuildGameOver(GameObject* canvas, OrbGameController* game) {
    kit::DimmedCard d = kit::BuildDimmedCard("gameOverCanvas", canvas, Th(), {860, 1100});
    kit::Icon("GameOverIcon", d.card, kTop, {0, -60}, 130, "heart", Th().lose);
    kit::PlaceLabel("Title", d.card, "GAME OVER", 84, Th().lose, kTop, {0, -210}, {780, 110}, true);
    // The game over and victory panels use the same names, ScoreTexts with TextScore and
    // TextHighScore inside, so the controller can treat either panel alike. A name changed in one
    // has to change in the other.
    GameObject* texts = Place("ScoreTexts", d.card, {0.5f, 1}, {0.5f, 1}, {0, -340}, {780, 200});
    ScoreLine("TextScore", texts, "SCORE", 0, Th().text);
    ScoreLine("TextHighScore", texts, "BEST", 90, Th().accent);
    const Vector2 size = kit::kPanelButton;
    // The three buttons stand 155 apart, at 380, 225 and 70 above the card's lower edge; another
    // button would need a taller card or a closer step.
    Button* extra = kit::TextButton("ExtraLife", d.card, kBottom, {0, 380}, size, "ONE MORE LIFE",
                                    kit::Primary(Th()), Call(game, &OrbGameController::ExtraLife));
    Button* again = kit::TextButton("Restart", d.card, kBottom, {0, 225}, size, "PLAY AGAIN",
                                    kit::Secondary(Th()), Call(game, &OrbGameController::Restart));
    // The keys start on ONE MORE LIFE, or PLAY AGAIN when no life is left to buy.
    kit::AddFocusScope(d.panel, {extra, again});
    kit::TextButton("MainMenu", d.card, kBottom, {0, 70}, size, "MENU", kit::Secondary(Th()),
                    Call(game, &OrbGameController::MainMenu));
    game->gameOverCanvas = d.panel;
}

// Builds the panel for a finished quiz: the score lines, the count of correct answers, one row for
// each player slot and a closing text. It becomes the controller's victoryCanvas, which the
// challenge wheel later replaces with its own screen.
void BuildVictory(GameObject* canvas, OrbGameController* game) {
    kit::DimmedCard d = kit::BuildDimmedCard("victoryCanvas", canvas, Th(), {900, 1480});
    kit::Icon("VictoryIcon", d.card, kTop, {0, -60}, 130, "trophy", Th().accent);
    kit::PlaceLabel("Title", d.card, "QUIZ COMPLETE!", 80, Th().win, kTop, {0, -210}, {840, 110},
                    true);
    GameObject* texts = Place("ScoreTexts", d.card, {0.5f, 1}, {0.5f, 1}, {0, -330}, {840, 900});
    ScoreLine("TextScore", texts, "SCORE", 0, Th().text);
    ScoreLine("TextHighScore", texts, "BEST", 80, Th().accent);
    kit::PlaceLabel("ProgressCaption", texts, "CORRECT ANSWERS", 36, Th().textMuted, kTop,
                    {-120, -175}, {500, 60});
    kit::PlaceLabel("TextProgress", texts, "", 52, Th().text, kTop, {230, -170}, {200, 70}, true);
    // Four rows of 90 make the list 360 high, from 260 down to 620, just above the result text at
    // 650. The 4 is written out, so it does not follow kPlayerSlots.
    GameObject* list = Place("Players", texts, {0.5f, 1}, {0.5f, 1}, {0, -260}, {760, 4 * 90});
    for (int i = 0; i < kPlayerSlots; ++i) {
        Text* name =
            kit::PlaceLabel("Player" + std::to_string(i + 1), list, "", 46, Th().text, kTop,
                            {-60, -90.0f * i}, {520, 80}, true, TextAnchor::MiddleLeft);
        // The score and the trophy are children of the name, so hiding a row for a player who is
        // not in the game hides them with it.
        GameObject* row = name->gameObject();
        // Anchored to the right edge of the 520-wide name and moved 200 further, so a long name
        // does not run into the score.
        kit::PlaceLabel("Score", row, "", 46, Th().text, {1, 0.5f}, {200, 0}, {200, 80}, true,
                        TextAnchor::MiddleRight);
        kit::Icon("WinnerIcon", row, {0, 0.5f}, {-76, 0}, 56, "trophy", Th().accent);
    }
    Text* result =
        kit::PlaceLabel("TextResult", texts, "", 46, Th().text, kTop, {0, -650}, {820, 180});
    // The result is a sentence of unknown length, so it may break over several lines in its
    // 180-high box.
    result->wrap = true;
    const Vector2 size = kit::kPanelButton;
    Button* again = kit::TextButton("Restart", d.card, kBottom, {0, 225}, size, "PLAY AGAIN",
                                    kit::Primary(Th()), Call(game, &OrbGameController::Restart));
    kit::TextButton("MainMenu", d.card, kBottom, {0, 70}, size, "MENU", kit::Secondary(Th()),
                    Call(game, &OrbGameController::MainMenu));
    kit::AddFocusScope(d.panel, {again});
    game->victoryCanvas = d.panel;
}

// Builds the full-screen view of a question's picture. The dimmer covers the whole quiz, and CLOSE
// hands control back through the controller's CloseLargerImage.
void BuildLargerImage(GameObject* canvas, OrbGameController* game) {
    Image* dim = kit::Dimmer("largerImageCanvas", canvas, Color::Hex(0x050812E6, true));
    GameObject* panel = dim->gameObject();
    GameObject* image = Place("Image", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1000, 700});
    image->AddComponent<Image>()->raycastTarget = false;
    // Hidden for the same reason as on the question panel: it shares the picture's rectangle.
    GameObject* video = Place("Video", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1000, 700});
    video->SetActive(false);
    // The picture's lower edge is at 80 - 350 = -270, so a button centred at -420 stands clear
    // below it.
    kit::TextButton("CloseLargerImage", panel, kCentre, {0, -420}, kit::kPanelButton, "CLOSE",
                    kit::Primary(Th()), Call(game, &OrbGameController::CloseLargerImage));
    game->largerImageCanvas = panel;
}

// Returns the panel instead of storing it in the controller, because it is the loader of the
// online set that needs it. The text starts empty, as the message depends on what went wrong.
GameObject* BuildErrorPanel(GameObject* canvas) {
    kit::DimmedCard d = kit::BuildDimmedCard("xmlLoadErrorCanvas", canvas, Th(), {860, 700});
    kit::Icon("ErrorIcon", d.card, kTop, {0, -60}, 110, "info", Th().lose);
    kit::PlaceLabel("Title", d.card, "QUESTION LIST", 64, Th().text, kTop, {0, -200}, {780, 90},
                    true);
    Text* text =
        kit::PlaceLabel("Text", d.card, "", 40, Th().textMuted, kTop, {0, -290}, {760, 200});
    text->wrap = true;
    Ref<GameObject> panel = d.panel;
    kit::TextButton("CloseErrorPanel", d.card, kBottom, {0, 60}, kit::kPanelButton, "OK",
                    kit::Primary(Th()), [panel] {
                        if (GameObject* p = panel.get()) p->SetActive(false);
                    });
    // Hidden from the beginning; it should come up only when a list fails to load.
    d.panel->SetActive(false);
    return d.panel;
}

// ------------------------------------------------------------------ start panel and categories

void BuildStartPanel(GameObject* canvas, OrbGameController* game, GameObject* categoryScreen) {
    // This panel has an opaque part to play: it lies over the quiz and the category screens, which
    // are built before it, so the player meets it first.
    GameObject* panel = kit::Dimmer("startCanvas", canvas, Th().background)->gameObject();
    kit::Icon("QuizIcon", panel, kTop, {0, -300}, 170, "question", Th().accent);
    Text* title = kit::PlaceLabel("Title", panel, "TRIVIA QUIZ", 110, Th().text, kTop, {0, -500},
                                  {1000, 140}, true);
    auto* colours = title->gameObject()->AddComponent<OrbAnimateColors>();
    colours->colorList = {Th().text, Th().accent, palette::kPlayerColors[0], Th().text};
    colours->changeTime = 1.5f;
    colours->changeSpeed = 2;
    colours->isLooping = false;  // once through, then the title rests on its own colour
    Text* help = kit::PlaceLabel(
        "HelpText", panel,
        "Pick a category and answer ten questions. A wrong try halves what the question is worth; "
        "a second wrong try or running out of time costs a life. Win a category to open the next "
        "one.\n\nKeys: 1 to 4 pick an answer, the arrow keys and Space choose too, Space goes on "
        "after an answer, Escape returns to the menu.",
        38, Th().textMuted, kTop, {0, -660}, {940, 480});
    help->wrap = true;

    kit::PlaceLabel("PlayersCaption", panel, "HOW MANY PLAYERS?", 40, Th().text, kTop, {0, -1190},
                    {800, 60}, true);
    GameObject* sliderObject =
        Place("NumberOfPlayers", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -1300}, {760, 60});
    kit::Panel("Background", sliderObject, kCentre, {0, 0}, {760, 24}, Th().cardHigh, 12);
    GameObject* area = GameObject::CreateUI("HandleSlideArea", sliderObject);
    // The margins leave 760 - 120 = 640 units for the handle's middle to travel, about 213 for
    // each step from 1 to 4.
    area->transform()->Stretch(60, 0, 60, 0);
    GameObject* handle = Place("Handle", area, {0, 0}, {0.5f, 0.5f}, {0, 0}, {220, 76});
    auto* handleImg = handle->AddComponent<Image>();
    handleImg->sprite = Sprite::Rounded(38);
    handleImg->color = Th().accent;
    GameObject* label = GameObject::CreateUI("Text", handle);
    label->transform()->Stretch();
    FillText(label, "1 PLAYERS", 32, Th().accentText, true, 0);
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = kPlayerSlots;
    // The slider hands over a float, but with whole numbers it can be nothing other than 1, 2, 3
    // or 4.
    slider->wholeNumbers = true;
    slider->handleRect = handle;
    slider->targetGraphic = handleImg;
    // Puts the handle on 1 without calling listeners. The controller's settings already say one
    // player, so there is nothing to report.
    slider->SetValueWithoutNotify(1);
    Ref<OrbGameController> g = game;
    slider->onValueChanged.AddListener([g](float v) {
        if (OrbGameController* c = g.get()) c->SetNumberOfPlayers(v);
    });

    // The callback needs both screens and holds them as Refs, each tested before use, so one
    // missing screen does not stop the other from being switched.
    Ref<GameObject> self = panel;
    Ref<GameObject> categories = categoryScreen;
    Button* choose = kit::TextButton("ShowCategories", panel, kTop, Below(1480, 140), {760, 140},
                                     "CHOOSE A CATEGORY", kit::Primary(Th()), [self, categories] {
                                         // The start panel goes first and the categories follow,
                                         // so the two full screens are not up together.
                                         if (GameObject* p = self.get()) p->SetActive(false);
                                         if (GameObject* c = categories.get()) c->SetActive(true);
                                     });
    // Up and Down reach the players slider, whose value Left and Right change.
    kit::AddFocusScope(panel, {choose});
    kit::TextButton("MainMenu", panel, kTop, Below(1650, 120), {760, 120}, "MENU",
                    kit::Secondary(Th()), Call(game, &OrbGameController::MainMenu));
    game->startCanvas = panel;
}

// Builds the one entry that the grid takes as its pattern. The names Icon and Text mark the parts
// that differ from category to category; the icon, the empty text and the plain background are
// placeholders.
GameObject* BuildCategoryEntryTemplate(GameObject* grid) {
    GameObject* entry = Place("Category", grid, {0, 1}, {0, 1}, {0, 0}, {460, 190});
    auto* img = entry->AddComponent<Image>();
    img->sprite = Sprite::Rounded(36);
    auto* b = entry->AddComponent<Button>();
    b->targetGraphic = img;
    kit::Icon("Icon", entry, {0, 0.5f}, {30, 0}, 80, "question", Color::white());
    // The text begins at 135, past the 80-wide icon placed at 30, and ends at 440 of the entry's
    // 460.
    Text* t = kit::PlaceLabel("Text", entry, "", 42, Color::white(), {0, 0.5f}, {135, 0},
                              {305, 170}, true, TextAnchor::MiddleLeft);
    t->wrap = true;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 26;
    t->resizeTextMaxSize = 42;
    return entry;
}

// Carries the two screens back to the caller as plain pointers; the objects themselves hang under
// the canvas.
struct CategoryScreens {
    GameObject* gridScreen = nullptr;
    GameObject* wheelScreen = nullptr;
};

CategoryScreens BuildCategoryScreens(GameObject* canvas, OrbGameController* game,
                                     const std::vector<Category*>& categories,
                                     int startingCategories, GameObject* victoryPanel) {
    CategoryScreens out;
    // The grid.
    GameObject* screen = kit::Dimmer("CategoryScreen", canvas, Th().background)->gameObject();
    kit::PlaceLabel("Title", screen, "CHOOSE A CATEGORY", 70, Th().text, kTop, {0, -270},
                    {1000, 100}, true);
    // The width fits the upright layout exactly: two cells of 460 and one gap of 24 make 944.
    GameObject* grid = Place("CategoryGrid", screen, {0.5f, 1}, {0.5f, 1}, {0, -360}, {944, 1100});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->spacing = {24, 24};
    auto* shape = grid->AddComponent<OrbDynamicGrid>();
    shape->horizontalCellSize = {300, 190};
    shape->horizontalGridSize = 3;
    shape->verticalCellSize = {460, 190};
    shape->verticalGridSize = 2;
    // Called after all four sizes are set, since it works from them.
    shape->UpdateGrid();
    GameObject* entryTemplate = BuildCategoryEntryTemplate(grid);
    auto* gridComponent = grid->AddComponent<OrbCategoryGrid>();
    gridComponent->categoryGridObject = grid;
    // The pattern is a child of the grid itself, so its entries are laid out by the same
    // GridLayoutGroup.
    gridComponent->categoryObject = entryTemplate;
    gridComponent->gameController = game;
    gridComponent->startingCategories = startingCategories;
    gridComponent->lockedColor = palette::kLockedColor;
    for (Category* c : categories) gridComponent->categories.push_back(c);

    // The wheel.
    GameObject* wheelScreen = kit::Dimmer("CategoryWheel", canvas, Th().background)->gameObject();
    kit::PlaceLabel("Title", wheelScreen, "CHALLENGE WHEEL", 70, Th().text, kTop, {0, -270},
                    {1000, 100}, true);
    kit::PlaceLabel("Note", wheelScreen,
                    "Win three categories in a row, in the order the wheel picks.", 38,
                    Th().textMuted, kTop, {0, -370}, {940, 110})
        ->wrap = true;
    GameObject* holder =
        Place("WheelHolder", wheelScreen, {0.5f, 1}, {0.5f, 0.5f}, {0, -1000}, {860, 860});
    // The wheel and the hub are separate children of the holder, so the wheel can turn while the
    // hub stays at rest.
    GameObject* wheel = Place("Wheel", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 860});
    GameObject* wheelEntry = GameObject::CreateUI("Category", wheel);
    // The entry covers the whole wheel and shares its centre. Turning an entry therefore carries
    // its icon, 340 out, and its label, 255 out, round the middle together.
    wheelEntry->transform()->Stretch();
    GameObject* slice = GameObject::CreateUI("Slice", wheelEntry);
    slice->transform()->Stretch();
    auto* sliceImg = slice->AddComponent<Image>();
    sliceImg->sprite = Sprite::MakeCircle();
    sliceImg->raycastTarget = false;
    kit::Icon("Icon", wheelEntry, kCentre, {0, 340}, 70, "question", Color::white());
    // About as wide as a slice of twelve where the label stands (30 degrees
    // are 135 units across there; the names are narrower than their box),
    // small enough for the longest name.
    Text* wheelLabel = kit::PlaceLabel("Text", wheelEntry, "", 22, Color::white(), kCentre,
                                       {0, 255}, {150, 70}, true);
    wheelLabel->wrap = true;
    wheelLabel->resizeTextForBestFit = true;
    wheelLabel->resizeTextMinSize = 16;
    wheelLabel->resizeTextMaxSize = 22;
    // Comes after the wheel, so it covers the point where the slices meet.
    GameObject* hub = Place("Hub", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    hub->AddComponent<Image>()->sprite = Sprite::MakeCircle();
    hub->GetComponent<Image>()->color = Th().bar;
    // Belongs to the screen and not to the wheel, so it stays still while the wheel turns. The
    // rim's top is at 1000 - 430 = 570, so the arrow placed at 540 reaches over it.
    kit::Icon("Pointer", wheelScreen, {0.5f, 1}, {0, -540}, 110, "arrow_down", Th().accent);
    auto* selector = wheelScreen->AddComponent<OrbCategorySelector>();
    selector->categoryWheelObject = wheelScreen;
    selector->gameController = game;
    // The selector gets the real victory panel as its own reference, because the controller's
    // victoryCanvas will point to the wheel during a challenge.
    selector->victoryCanvas = victoryPanel;
    selector->soundVictory = ClipLibrary::Get("win");
    for (Category* c : categories) selector->categories.push_back(c);
    Button* play = kit::TextButton("StartGame", wheelScreen, kTop, Below(1530, 140), {760, 140},
                                   "PLAY THIS CATEGORY", kit::Primary(Th()),
                                   Call(selector, &OrbCategorySelector::StartGame));
    kit::AddFocusScope(wheelScreen, {play});
    kit::TextButton("MainMenu", wheelScreen, kTop, Below(1700, 120), {760, 120}, "MENU",
                    kit::Secondary(Th()), Call(game, &OrbGameController::MainMenu));
    // Stays hidden until the button below the grid opens it.
    wheelScreen->SetActive(false);

    // Below the grid: the wheel (locked until a good score) and the menu.
    Ref<GameObject> gridRef = screen;
    // The wheel, the grid screen and the controller are held as Refs and tested one by one when
    // the button is pressed.
    Ref<GameObject> wheelRef = wheelScreen;
    Ref<OrbGameController> g = game;
    Button* open = kit::TextButton("OpenWheel", screen, kTop, Below(1560, 130), {760, 130},
                                   "CHALLENGE WHEEL", kit::Secondary(Th()), [gridRef, wheelRef, g] {
                                       if (GameObject* s = gridRef.get()) s->SetActive(false);
                                       // Each won quiz brings the wheel back, turned to the next
                                       // category.
                                       if (OrbGameController* c = g.get())
                                           c->victoryCanvas = wheelRef;
                                       // Shown last, when the controller already has the wheel as
                                       // its victory screen.
                                       if (GameObject* w = wheelRef.get()) w->SetActive(true);
                                   });
    // OrbLockLevelButton writes its message to a child called Text, so the label takes that name
    // before the lock is added. The smaller size gives the message room, as it is longer than the
    // button's own words.
    if (Text* t = open->gameObject()->GetComponentInChildren<Text>()) {
        t->gameObject()->name = "Text";
        t->fontSize = 38;
    }
    // keys::kHighScore equals the component's default recordKey, so the lock reads the same record
    // even if Awake runs before this assignment.
    open->gameObject()->AddComponent<OrbLockLevelButton>()->recordKey = keys::kHighScore;
    kit::TextButton("MainMenu", screen, kTop, Below(1720, 120), {760, 120}, "MENU",
                    kit::Secondary(Th()), Call(game, &OrbGameController::MainMenu));
    kit::AddFocusScope(screen);  // the arrows move over the categories
    // A soft click when the categories first come up.
    auto* chime = screen->AddComponent<tovani::OrbPlaySound>();
    chime->sound = ClipLibrary::Get("click");
    screen->SetActive(false);
    out.gridScreen = screen;
    out.wheelScreen = wheelScreen;
    return out;
}

// The categories the grid and the wheel offer: the shipped sets (a set that
// does not load is logged and left out), the arithmetic, and an online set
// when the settings name an address.
std::vector<Category*> BuildCategories(GameObject* errorPanel, int* startingCategories) {
    // The holder has no place on the canvas; it just keeps the category objects together so that
    // one call can hide them all.
    GameObject* holder = GameObject::Create("Categories");
    std::vector<Category*> out;
    const std::string& online = AppSettings::Current().questionSetUrl;
    // An empty address means no online set, and the list then begins with the shipped ones.
    if (!online.empty()) {
        GameObject* g = GameObject::Create("Online quiz", holder);
        auto* c = g->AddComponent<Category>();
        c->categoryName = "Online quiz";
        c->categoryIcon = "share";
        c->categoryColor = Color::Hex(0x1469FF);
        auto* loader = g->AddComponent<OrbDynamicXML>();
        loader->addressType = AddressType::Online;
        loader->xmlAddress = online;
        loader->xmlLoadTimeout = 3;
        // Gives the loader the panel to use when the list cannot be loaded.
        loader->xmlLoadErrorCanvas = errorPanel;
        out.push_back(c);
        // The online set stands first and would use up one of the open places. With the count
        // raised from 3 to 4, Geography, Science and Arithmetic stay open beside it.
        ++*startingCategories;
    }
    for (const ShippedCategory& s : kShippedCategories) {
        GameObject* g = GameObject::Create(s.name, holder);
        auto* c = g->AddComponent<Category>();
        c->categoryName = s.name;
        c->categoryIcon = s.icon;
        c->categoryColor = Color::Hex(s.colour);
        // An empty resource name marks the arithmetic, which has no file and makes its questions.
        if (std::string(s.resource).empty()) {
            // The object gets both components: the Category goes on the list, and the CategoryMath
            // beside it makes the questions. Name, icon and colour are set on both so that they
            // agree.
            auto* math = g->AddComponent<CategoryMath>();
            math->categoryName = s.name;
            math->categoryIcon = s.icon;
            math->categoryColor = c->categoryColor;
            // Made when the scene is built: the holder stays hidden, so its
            // components never start.
            math->CreateQuestions();
        } else if (!c->LoadShippedSet(s.resource)) {
            // Skipping the rest of the pass keeps a destroyed object off the list. The sets behind
            // it move up: without Science, the first three would be Geography, Arithmetic and
            // History.
            Destroy(g);
            continue;
        }
        out.push_back(c);
    }
    // Data only: hidden, so the loader on the online category is found by
    // nobody but the screens that copy it.
    holder->SetActive(false);
    return out;
}

}  // namespace

// Runs in an order the steps depend on: the controller, then the quiz, then the panels, then the
// categories, and the start panel last, since it needs the grid screen.
void BuildTriviaScene(Scene&) {
    GameObject* canvas = kit::BuildGameCanvas(Th());

    GameObject* controllerObject = GameObject::Create("GameController");
    controllerObject->tag = "GameController";
    // Made before any display element, because the builders fill in its players, views and panels.
    auto* game = controllerObject->AddComponent<OrbGameController>();
    controllerObject->AddComponent<tovani::BackToStartMenu>();
    game->settings.numberOfPlayers = 1;
    game->settings.questionLimit = 10;
    game->imageCloseupZoom = 20;
    game->soundQuestion = ClipLibrary::Get("question");
    game->soundCorrect = ClipLibrary::Get("correct");
    game->soundWrong = ClipLibrary::Get("wrong");
    game->soundTimeUp = ClipLibrary::Get("time_up");
    game->soundGameOver = ClipLibrary::Get("game_over");
    game->soundVictory = ClipLibrary::Get("win");

    // The quiz sounds play here; the sound button switches its volume.
    GameObject* sound = GameObject::Create("Sound");
    sound->tag = "Sound";
    auto* source = sound->AddComponent<AudioSource>();
    const bool soundOn = tovani::kit::IsSoundOn();
    // The saved setting becomes a volume of 1 or 0, so the source exists and can be switched on
    // later even when the sound is off.
    source->volume = soundOn ? 1.0f : 0.0f;

    kit::TopBarDesign bar;
    bar.title = "TRIVIA QUIZ";
    bar.pauseName = "Pause";
    // The bar supplies the place and the size, and this makes the button there. It works on the
    // same sound object and the same soundOn as the lines above.
    bar.placeSound = [sound, soundOn](GameObject* c, Vector2 anchor, Vector2 pos, float size) {
        Button* b =
            kit::IconButton("ToggleSound", c, anchor, pos, size, "sound_on", Th().card, Th().text);
        auto* toggle = b->gameObject()->AddComponent<tovani::OrbToggleSound>();
        toggle->soundObject = sound;
        // The toggle starts from the state the source was given, so the first press changes the
        // volume and does not repeat it.
        toggle->currentState = soundOn ? toggle->volumeOn : toggle->volumeOff;
        b->onClick.AddListener(kit::Bind(toggle, &tovani::OrbToggleSound::ToggleSound));
    };

    // The quiz elements come before every panel, so the panels cover them.
    BuildPlayers(canvas, game);
    BuildTimerAndBonus(canvas, game);
    BuildQuestion(canvas, game);
    BuildAnswers(canvas);
    BuildProgress(canvas);

    // Pause: the clock stops while the panel is up.
    kit::ResultPanel pause;
    OrbPause* pauser = nullptr;
    {
        Ref<OrbGameController> g = game;
        // RESUME gets an empty action here, because what it does needs the pauser and the focus
        // component, and these are put on the panel after it is built. Its listener is added
        // below.
        pause = Simple(canvas, "pausePanel", "pause", "PAUSED", "The clock stops while you rest.",
                       {{"Resume", "RESUME", {}, true},
                        {"Restart", "NEW GAME", Call(game, &OrbGameController::Restart)},
                        {"MainMenu", "MENU", Call(game, &OrbGameController::MainMenu)}});
        pauser = pause.panel->AddComponent<OrbPause>();
        // The pause button calls Pause itself. If the panel also paused at its first showing, the
        // second call could find a frozen clock and keep that as the scale to give back.
        pauser->pauseOnStart = false;
        // The keyboard focus goes to RESUME while the panel is up, and back after.
        auto* focus = pause.panel->AddComponent<OrbSelectButton>();
        // Index 0 is RESUME, the first entry in the button list above; reordering that list would
        // move both the focus and the listener to another button.
        focus->selectedButton = pause.buttons[0]->gameObject();
        Ref<OrbSelectButton> focusRef = focus;
        Ref<OrbPause> p = pauser;
        Ref<GameObject> panel = pause.panel;
        // Restarts the clock, returns the keyboard focus, and hides the panel last.
        pause.buttons[0]->onClick.AddListener([p, panel, focusRef] {
            if (OrbPause* x = p.get()) x->Resume();
            if (OrbSelectButton* f = focusRef.get()) f->RevertSelection();
            if (GameObject* q = panel.get()) q->SetActive(false);
        });
        bar.onPause = [p, panel, g] {
            OrbGameController* c = g.get();
            // Does nothing when the controller or the panel is gone, or when the panel is already
            // up. The last case keeps a second press from pausing a clock that is already stopped.
            if (!c || !panel || panel->activeSelf()) return;
            // After the game has ended there is nothing to pause, and a result panel has the
            // screen.
            if (c->rules().isGameOver) return;
            panel->SetActive(true);
            if (OrbPause* x = p.get()) x->Pause();
        };
    }
    kit::BuildTopBar(canvas, Th(), bar);

    // The first of the result panels, so its sibling index marks the lowest of them; the pause
    // panel is put at that index below.
    BuildGameOver(canvas, game);
    BuildVictory(canvas, game);
    BuildLargerImage(canvas, game);
    // Built before the categories because the online loader takes a reference to it, which is why
    // it has to be moved up at the end.
    GameObject* errorPanel = BuildErrorPanel(canvas);
    // The pause panel draws over the quiz but under the result panels.
    pause.panel->transform()->SetSiblingIndex(game->gameOverCanvas->transform()->GetSiblingIndex());

    // The controller's Restart serves here too, under the label CATEGORIES, as a way out of a list
    // without questions.
    kit::ResultPanel empty =
        Simple(canvas, "emptyListCanvas", "info", "NO QUESTIONS",
               "This question list is empty. Choose another category.",
               {{"Restart", "CATEGORIES", Call(game, &OrbGameController::Restart), true},
                {"MainMenu", "MENU", Call(game, &OrbGameController::MainMenu)}});
    game->emptyListCanvas = empty.panel;

    // Three categories are open from the start. BuildCategories may raise this, so the screens
    // have to be built after it has run.
    int starting = 3;
    std::vector<Category*> categories = BuildCategories(errorPanel, &starting);
    CategoryScreens screens =
        BuildCategoryScreens(canvas, game, categories, starting, game->victoryCanvas.get());
    BuildStartPanel(canvas, game, screens.gridScreen);
    // The error panel must show above the category screens too.
    errorPanel->transform()->SetAsLastSibling();
}

}  // namespace Orbet
