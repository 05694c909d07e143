/*
 * Builds the hangman scene in code: canvas, labels, gallows board, keyboard, next-word button and
 * topics. BuildHangmanScene creates the controller and the tutorial first, then hands each widget
 * to the controller's public fields as it is made. The content readers turn the text files into
 * shapes and word lists, which become child objects of the board and HMTopics components.
 * Everything the controller reads in its Start, above all the pictures and the topics, has to be
 * attached by then.
 */
#include "games/hangman/scene/HangmanScene.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/hangman/Game.h"
#include "games/hangman/rules/HangmanContent.h"
#include "games/hangman/scene/HMGameController.h"
#include "games/hangman/scene/HMLetterButton.h"
#include "games/hangman/scene/HMTopics.h"
#include "games/hangman/scene/HangmanPalette.h"
#include "kit/Chrome.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace hangman {

using namespace engine;
namespace kit = tovani::kit;
using kit::Below;
using kit::kTop;

namespace {

constexpr float kScoresTop = 236;
constexpr float kTopicTop = 340;
constexpr float kBoardTop = 420;
constexpr float kBoardSide = 620;
constexpr float kWordTop = 1110;
constexpr float kKeysTop = 1362;
constexpr Vector2 kKey{96, 118};
// Ten keys of 96 at this pitch span 9 * 106 + 96 = 1050 units, which fits the 1080 of the
// keyboard's rect.
constexpr float kKeyPitch = 106;
constexpr float kRowPitch = 132;
constexpr float kNextTop = 1824;
constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float kPi = 3.14159265f;

// The pointer to the next-word button nods towards it.
class HMArrowNod : public Component {
  public:
    float baseX = 0;
    void Start() override { baseX = transform()->anchoredPosition.x; }
    void Update() override {
        // Swings 16 units to each side of the starting x, about once a second (2 pi / 6 = 1.05 s).
        // Working from baseX keeps the arrow from drifting.
        transform()->anchoredPosition.x = baseX + 16 * std::sin(Time::time() * 6);
    }
};

// One picture on the board, from the drawing's shapes (board units, y down).
GameObject* DrawPicture(const std::string& name, GameObject* board, const Picture& picture) {
    GameObject* root = GameObject::CreateUI(name, board);
    // The root fills the board, so its top left corner is the drawing's origin.
    root->transform()->Stretch();
    // Canvas units for one board unit: 620 / 100 = 6.2.
    const float s = kBoardSide / kBoardUnits;
    int n = 0;
    for (const Shape& shape : picture) {
        GameObject* g = GameObject::CreateUI("piece" + std::to_string(n++), root);
        Transform* t = g->transform();
        // Anchored at the top left with the pivot in the middle: a position is the centre of the
        // piece, and a line turns about its own midpoint. Board y runs down and canvas y up, hence
        // the minus signs on y below.
        t->anchorMin = t->anchorMax = {0, 1};
        t->pivot = {0.5f, 0.5f};
        auto* img = g->AddComponent<Image>();
        // The drawing is only for show and must not catch presses.
        img->raycastTarget = false;
        img->color = palette::PaintColor(shape.paint);
        if (shape.kind == Shape::Kind::Line) {
            const float dx = shape.x2 - shape.x1, dy = shape.y2 - shape.y1;
            const float length = std::hypot(dx, dy);
            t->anchoredPosition = {(shape.x1 + shape.x2) / 2 * s, -(shape.y1 + shape.y2) / 2 * s};
            // The bar is longer than the line by one width, so its round ends are centred on the
            // two end points. A line from (10, 90) to (50, 90) of width 4 becomes a bar of 44 x 4
            // board units, 272.8 x 24.8 on the canvas, centred at (186, -558). A line of no length
            // comes out as a round dot.
            t->sizeDelta = {(length + shape.width) * s, shape.width * s};
            // The angle is in degrees with y flipped: a line drawn straight down gets -90.
            t->SetLocalRotation(std::atan2(-dy, dx) * 180 / kPi);
            img->sprite = Sprite::Rounded(shape.width * s / 2);
        } else {
            // A ring's stroke is centred on its radius, so half the width lies outside. Radius 8
            // and width 2 give an outer radius of 9, and the sprite gets the stroke as a share of
            // that, 2 / 9. A disc has no stroke and uses its radius as it is.
            const float outer =
                shape.kind == Shape::Kind::Ring ? shape.radius + shape.width / 2 : shape.radius;
            t->anchoredPosition = {shape.x1 * s, -shape.y1 * s};
            t->sizeDelta = {2 * outer * s, 2 * outer * s};
            img->sprite = shape.kind == Shape::Kind::Ring ? Sprite::MakeRing(shape.width / outer)
                                                          : Sprite::MakeCircle();
        }
    }
    return root;
}

// Room above what the reader keeps (kMaxPictures x kMaxPieces short lines)
// and far above the shipped files (2 KB and 6 KB).
constexpr std::size_t kMaxGallowsBytes = 1 << 20;
constexpr std::size_t kMaxTopicsBytes = 1 << 20;

// There are two ways to the built-in drawing: the file cannot be read, or it yields fewer than
// kMinPictures pictures. Problems of the first reading are logged before the second case replaces
// it, so the log still tells what was wrong with the file.
GallowsRead LoadGallows() {
    const auto text = Resources::LoadText("Hangman/gallows.txt", kMaxGallowsBytes);
    if (!text) Log::Error("Hangman: cannot read Hangman/gallows.txt; using the built-in drawing");
    GallowsRead read = ReadGallows(text ? *text : BuiltInGallows());
    for (const std::string& p : read.problems) Log::Warning("Hangman: " + p);
    if (!read.ok()) {
        Log::Error("Hangman: the gallows drawing has too few pictures; using the built-in one");
        read = ReadGallows(BuiltInGallows());
    }
    return read;
}

// When the file cannot be read the controller's list stays empty, and RandomTopic then falls back
// to its built-in word.
void LoadTopics(HMGameController* game) {
    const auto text = Resources::LoadText("Hangman/topics.txt", kMaxTopicsBytes);
    if (!text) {
        Log::Error("Hangman: cannot read Hangman/topics.txt");
        return;
    }
    const TopicsRead read = ReadTopics(*text);
    for (const std::string& p : read.problems) Log::Warning("Hangman: " + p);
    GameObject* holder = GameObject::Create("Topics");
    for (const HMTopic& t : read.topics) {
        GameObject* g = GameObject::Create(t.topic, holder);
        auto* topic = g->AddComponent<HMTopics>();
        topic->topic = t.topic;
        topic->splitCharacter = "_";
        // HMTopics holds its words as one string, so the parsed list is joined again, CAT and DOG
        // giving "CAT_DOG". The separator must match splitCharacter above, by which RandomTopic
        // splits the string.
        for (const std::string& w : t.words) topic->words += (topic->words.empty() ? "" : "_") + w;
        topic->topicColor = Color(t.topicColor.r, t.topicColor.g, t.topicColor.b, 1);
        game->topics.push_back(topic);
    }
}

void BuildBoard(GameObject* canvas, HMGameController* game, tovani::HangTutorial* tutorial) {
    auto* frame =
        kit::Panel("BoardStartPiece", canvas, kTop, Below(kBoardTop + kBoardSide / 2, kBoardSide),
                   {kBoardSide, kBoardSide}, palette::kBoard, 40);
    frame->raycastTarget = false;
    GameObject* board = frame->gameObject();
    const GallowsRead gallows = LoadGallows();
    for (size_t i = 0; i < gallows.states.size(); ++i) {
        // The pictures are children of the board, so they move with it when it shakes. Each is a
        // complete drawing, not an added piece, so just one is active at a time.
        GameObject* state =
            DrawPicture("hangmanState" + std::to_string(i), board, gallows.states[i]);
        state->SetActive(i == 0);
        game->hangmanStates.push_back(state);
    }
    GameObject* win = DrawPicture("hangmanWin", board, gallows.win);
    win->SetActive(false);
    game->hangmanWin = win;
    tutorial->BoardStartPiece = board;
    game->board = board;
}

void BuildKeyboard(GameObject* canvas) {
    GameObject* keyboard =
        kit::Rect("Keyboard", canvas, kTop, {0, -kKeysTop}, {1080, 3 * kRowPitch});
    for (int r = 0; r < 3; ++r) {
        const std::string row = kRows[r];
        // Centres the row about x = 0. Ten keys start at -106 * 9 / 2 = -477, nine at -424 and
        // seven at -318.
        const float x0 = -kKeyPitch * static_cast<float>(row.size() - 1) / 2;
        for (size_t i = 0; i < row.size(); ++i) {
            const std::string letter(1, row[i]);
            Button* b = kit::TextButton(letter, keyboard, kTop,
                                        {x0 + kKeyPitch * static_cast<float>(i), -kRowPitch * r},
                                        kKey, letter, {palette::kKey, palette::kKeyText, 60, 20});
            auto* key = b->gameObject()->AddComponent<HMLetterButton>();
            // The label is the source of the key's letter, so it must be set before the key starts
            // and registers; without one, Letter gives '\0' and RegisterKey skips the key.
            key->UIText = b->GetComponentInChildren<Text>();
            if (Text* label = key->UIText.get()) label->bold = true;
            key->wrongLetterColor = palette::kKeyWrong;
            // The disabled colour is the right-letter one by default; wrongLetterColor is there
            // for letters the word lacks.
            b->disabledColor = palette::kKeyRight;
            b->onClick.AddListener(kit::Bind(key, &HMLetterButton::Click));
        }
    }
}

}  // namespace

void BuildHangmanScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme);
    const auto controller =
        kit::PlaceGameController<HMGameController, tovani::HangTutorial>("HMGameController");
    HMGameController* game = controller.game;
    tovani::HangTutorial* tutorial = controller.help;
    // The result text takes the theme's colours in place of the controller's own defaults, to
    // match the two score labels.
    game->winColor = theme.win;
    game->loseColor = theme.lose;
    kit::BuildSoundTopBar(canvas, theme, "HANGMAN", tutorial);

    game->WinScore = kit::PlaceLabel("WinScore", canvas, "WIN: 0", 46, theme.win, kTop,
                                     Below(kScoresTop + 30, 70, -340), {320, 70}, true);
    game->LoseScore = kit::PlaceLabel("LoseScore", canvas, "LOSS: 0", 46, theme.lose, kTop,
                                      Below(kScoresTop + 30, 70, 340), {320, 70}, true);
    kit::PlaceLabel("LettersLeftCaption", canvas, "LETTERS LEFT", 30, theme.textMuted, kTop,
                    Below(kScoresTop + 8, 40), {320, 40});
    game->UILettersLeft = kit::PlaceLabel("UILettersLeft", canvas, "", 52, theme.text, kTop,
                                          Below(kScoresTop + 52, 60), {200, 60}, true);
    game->UITopicText = kit::PlaceLabel("UITopicText", canvas, "", 56, theme.text, kTop,
                                        Below(kTopicTop + 15, 70), {1000, 70}, true);

    BuildBoard(canvas, game, tutorial);

    game->UIResultText = kit::PlaceLabel("UIResultText", canvas, "", 40, theme.textMuted, kTop,
                                         Below(kWordTop - 50, 56), {900, 56}, true);
    Text* word = kit::PlaceLabel("UISolveText", canvas, "", 84, palette::kWord, kTop,
                                 Below(kWordTop + 70, 180), {1040, 180}, true);
    // Phrases differ widely in length, so the text shrinks from 84 down to 36 to fit its box. This
    // works together with ShowWord, which breaks long phrases into lines.
    word->resizeTextForBestFit = true;
    word->resizeTextMinSize = 36;
    word->resizeTextMaxSize = 84;
    game->UISolveText = word;
    game->UISolutionText = kit::PlaceLabel("UISolutionText", canvas, "", 56, theme.lose, kTop,
                                           Below(kWordTop + 200, 70), {1040, 70}, true);
    game->UISolutionText->resizeTextForBestFit = true;
    game->UISolutionText->resizeTextMinSize = 30;
    game->UISolutionText->resizeTextMaxSize = 56;

    BuildKeyboard(canvas);

    // Restart reloads the scene. The controller disables this button in Start and enables it once
    // the word is solved or lost.
    game->UINextButton =
        kit::TextButton("UINextButton", canvas, kTop, Below(kNextTop, 130), {560, 130}, "NEXT WORD",
                        kit::Primary(theme), kit::Bind(game, &HMGameController::Restart));
    Image* arrow = kit::Icon("NewGameStartArrow", canvas, kTop, Below(kNextTop, 96, -370), 96,
                             "arrow_right", theme.accent);
    arrow->gameObject()->AddComponent<HMArrowNod>();
    game->NewGameStartArrow = arrow->gameObject();

    LoadTopics(game);
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), palette::kTheme));
}

}  // namespace hangman
