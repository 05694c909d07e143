/*
 * Puts a quiz on screen: `rules_` decides what each event means, and this class draws it, times it
 * and turns input into calls. StartGame runs GameRoutine, which settles the question list and asks
 * the first question. From there the loop is HandleAsk, ShowQuestion, then ChooseAnswer or a
 * time-out in Update, ShowResult and NextQuestionRoutine, which asks again until victory or game
 * over. Pauses are coroutines, so other events can happen during them; `advancing_`,
 * `waitingForSkip_` and `gameOverStarted_` keep those from acting twice, and state is checked
 * again after a wait.
 */
#include "games/trivia/scene/OrbGameController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Rounding.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/backend/sdl/Png.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "games/trivia/rules/QuestionSetXml.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbDynamicXML.h"
#include "games/trivia/scene/TriviaKeys.h"
#include "games/trivia/scene/TriviaPalette.h"
#include "kit/PrefsStore.h"

namespace Orbet {

using namespace engine;
using Types::Question;

namespace {
// The controller whose Awake ran last; empty again once that one is destroyed.
OrbGameController* gInstance = nullptr;

constexpr float kResetWait = 2.0f;
// Added to kCorrectShown when the right answer is shown: 0.5 + 0.5 gives one second between an
// answer and the next question.
constexpr float kResultPause = 0.5f;
constexpr float kCorrectShown = 0.5f;
constexpr float kGameOverDelay = 1.0f;
constexpr float kPlayerSlotWidth = 200;  // the strip's movement assumes slots this far apart
constexpr float kPopSeconds = 0.18f;     // a new question's panel grows into place
constexpr float kPopScale = 0.94f;
constexpr float kCloseupSeconds = 1.0f;

// The clamp makes a long frame land on the target instead of shooting past it: at a rate of 10, a
// frame of 0.2 s asks for twice the distance and gets exactly one.
float Approach(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}
// Closer than this (a thousandth of a pixel, of a bar's fill) is there.
constexpr float kSettled = 1e-3f;
}  // namespace

OrbGameController::OrbGameController()
    : rules_(tovani::kit::StatsStore(), Random::Source(), keys::kHighScore) {}

// The play clock runs on the engine's real time since start-up: wall-clock
// time that only moves forward.
std::int64_t OrbGameController::Now() {
    // Seconds become whole milliseconds, rounded to the nearest: 1.2346 s gives 1235.
    return static_cast<std::int64_t>(std::llround(Time::State().realtimeSinceStartup * 1000.0));
}

OrbGameController* OrbGameController::Instance() {
    return gInstance;
}

// Gathers the references that Start and the later methods use. Each lookup may come back empty,
// which is why users of these fields test them first.
void OrbGameController::Awake() {
    gInstance = this;
    // Looked up by name; any of them may be missing.
    timerIcon = GameObject::Find("TimerIcon");
    if (GameObject* icon = timerIcon.get()) {
        if (GameObject* bar = icon->FindChild("Bar")) timerBar = bar->GetComponent<Image>();
        if (GameObject* t = icon->FindChild("Text")) timerText = t->GetComponent<Text>();
    }
    timerAnimated = GameObject::Find("TimerAnimated");
    playersObject = GameObject::Find("PlayersObject");
    // The order of the children fixes the slot numbers: slot i shows answer i of the question, and
    // the same number serves clicks, digit keys and `triedSlots`.
    answerObjects.clear();
    if (GameObject* answers = GameObject::Find("Answers"))
        for (int i = 0; i < answers->childCount(); ++i)
            answerObjects.push_back(answers->GetChild(i));
    if (GameObject* q = questionObject.get()) {
        if (GameObject* t = q->FindChild("Text")) questionText_ = t->GetComponent<Text>();
        if (GameObject* im = q->FindChild("Image")) questionImage_ = im->GetComponent<Image>();
        continueButton_ = q->FindChild("ButtonContinue");
        soundButton_ = q->FindChild("ButtonPlaySound");
    }
    if (GameObject* b = bonusObject.get())
        if (GameObject* t = b->FindChild("Text")) bonusText_ = t->GetComponent<Text>();
    focusRing_ = GameObject::Find("FocusRing");
    if (Image* im = questionImage_.get()) {
        // The picture's resting place, taken before a close-up changes it. ShowQuestion goes back
        // to it and FixedUpdate eases towards it.
        pictureSize_ = im->transform()->sizeDelta;
        picturePos_ = im->transform()->anchoredPosition;
    }
}

void OrbGameController::OnDestroy() {
    // A newer controller may already have registered itself, and its entry must survive this one's
    // end.
    if (gInstance == this) gInstance = nullptr;
    // A scene left while paused must not leave the next one frozen.
    Time::SetTimeScale(1);
    // The focus system outlives the scene: it must not keep pointing at one
    // of this scene's answers or category entries once they are gone.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

// Fills `rules_` and brings the scene to its empty state. It ends by showing the start panel, or
// by starting the game at once when there is none.
void OrbGameController::Start() {
    Input::SetMultiTouchEnabled(false);
    for (GameObject* p : {gameOverCanvas.get(), victoryCanvas.get(), largerImageCanvas.get(),
                          emptyListCanvas.get()})
        if (p) p->SetActive(false);

    // The rules work on these values, so they must be in place before Init.
    rules_.settings = settings;
    rules_.players = players;
    // The width of one life: a bar 150 wide with 3 lives gives 50. It is measured before
    // SetupPlayerViews resizes the bars, or the result would depend on the current lives.
    if (!playerViews.empty() && playerViews[0].livesBar && settings.lives > 0)
        livesBarWidth = playerViews[0].livesBar->transform()->sizeDelta.x / settings.lives;
    if (!rules_.Init()) Log::Error(kNoPlayersError);
    SetupPlayerViews();

    SetQuestionText("");
    if (bonusText_) bonusText_->text = "";
    if (questionImage_) questionImage_->gameObject()->SetActive(false);
    if (GameObject* q = questionObject.get()) {
        if (GameObject* v = q->FindChild("Video")) v->SetActive(false);
        if (auto* b = q->GetComponent<Button>()) b->SetInteractable(false);
    }
    if (continueButton_) continueButton_->SetActive(false);
    if (soundButton_) soundButton_->SetActive(false);
    if (focusRing_) focusRing_->SetActive(false);

    // Each slot's own colour, which ShowQuestion puts back after an answer was painted right or
    // wrong. A slot without an Image keeps the palette's colour.
    slotColors_.assign(answerObjects.size(), palette::kAnswer);
    for (int i = 0; i < static_cast<int>(answerObjects.size()); ++i) {
        GameObject* slot = answerObjects[static_cast<size_t>(i)].get();
        if (!slot) continue;
        if (auto* b = slot->GetComponent<Button>()) {
            // The listener holds a Ref and tests it on each press instead of relying on `this`
            // still being there.
            Ref<OrbGameController> self = this;
            b->onClick.AddListener([self, i] {
                if (OrbGameController* c = self.get()) c->ChooseAnswer(i);
            });
        }
        if (auto* img = slot->GetComponent<Image>())
            slotColors_[static_cast<size_t>(i)] = img->color;
        if (Text* t = ChildText(slot, "Text")) t->text = "";
        if (GameObject* im = slot->FindChild("Image")) im->SetActive(false);
        // Slots stay hidden until ShowQuestion turns on as many as the question needs.
        slot->SetActive(false);
    }
    // Taken now so that the first UpdateKeys does not read the pointer's starting place as a
    // movement and leave keyboard mode.
    lastMouse_ = Input::mousePosition();
    if (startCanvas) {
        startCanvas->SetActive(true);
    } else {
        StartGame();
    }
}

// ------------------------------------------------------------------ players

void OrbGameController::SetupPlayerViews() {
    // Also runs whenever the number of players changes, so it sets both the shown and the hidden
    // columns. The count may exceed the views or the players set up, hence the bounds in the loop
    // below.
    const int n = rules_.numberOfPlayers;
    if (GameObject* strip = playersObject.get())
        for (int i = 0; i < strip->childCount(); ++i) strip->GetChild(i)->SetActive(i < n);
    for (int i = static_cast<int>(rules_.players.size()) - 1; i >= 0; --i) {
        if (i >= n || i >= static_cast<int>(playerViews.size())) continue;
        PlayerView& v = playerViews[static_cast<size_t>(i)];
        ShowScore(i);
        if (Text* name = v.nameText.get()) {
            name->text = rules_.players[static_cast<size_t>(i)].name;
            name->color = v.color;
        }
        if (Image* bar = v.livesBar.get())
            bar->transform()->sizeDelta.x =
                rules_.players[static_cast<size_t>(i)].lives * livesBarWidth;
    }
}

void OrbGameController::ShowScore(int player) {
    // Views and players are separate lists that can differ in length, so the index must fit both.
    if (player < 0 || player >= static_cast<int>(playerViews.size()) ||
        player >= static_cast<int>(rules_.players.size()))
        return;
    if (Text* t = playerViews[static_cast<size_t>(player)].scoreText.get())
        t->text = QuizRules::FormatNumber(rules_.players[static_cast<size_t>(player)].score);
}

void OrbGameController::SetNumberOfPlayers(float value) {
    // The label below reads the number back from the rules, so it shows the count they hold and
    // not the raw slider value.
    rules_.SetNumberOfPlayers(value);
    if (startCanvas)
        if (Text* t = ChildText(startCanvas.get(), "NumberOfPlayers/HandleSlideArea/Handle/Text"))
            t->text = std::to_string(rules_.numberOfPlayers) + " PLAYERS";
    SetupPlayerViews();
}

// ------------------------------------------------------------------ game routine

void OrbGameController::SetQuestions(std::vector<Question> list) {
    // Not final for a running start: GameRoutine replaces this list if a category component sits
    // on the controller or a loader delivers one.
    rules_.SetQuestions(std::move(list));
}

void OrbGameController::SetCategoryName(const std::string& name) {
    rules_.currentCategory = name;
}

void OrbGameController::StartGame() {
    // A second press of a start button while a game runs starts nothing.
    if (gameStarted_ && !rules_.isGameOver) return;
    gameStarted_ = true;
    // Cleared with each new game; otherwise StartGameOver would still see the previous one and do
    // nothing.
    gameOverStarted_ = false;
    StartCoroutine(GameRoutine());
}

// Settles the list in rising order of priority: what SetQuestions left, a category on this object,
// a set that arrived late for an earlier game, then whatever the loader delivers during the wait.
// The list is prepared for play after that wait.
Routine OrbGameController::GameRoutine() {
    startTime = Time::realtimeSinceStartup();
    clock_.Start();
    rules_.BeginGame();
    if (auto* category = GetComponent<Category>()) {
        rules_.SetQuestions(category->questions);
        rules_.currentCategory = category->categoryName;
    } else if (auto* math = GetComponent<CategoryMath>()) {
        rules_.SetQuestions(math->questions);
        rules_.currentCategory = math->categoryName;
    }
    co_await FixedStep{};
    // A loader already assigned, for example by HandLoaderToController, is kept. Otherwise the
    // first active one found in the scene serves.
    if (!loader) {
        for (OrbDynamicXML* l : FindObjectsOfType<OrbDynamicXML>())
            if (l->isActiveAndEnabled()) {
                loader = l;
                break;
            }
    }
    if (OrbDynamicXML* l = loader.get()) {
        // A set that came in after an earlier game's wait is this game's list.
        if (l->HasLateSet()) rules_.SetQuestions(l->TakeLateSet());
        // A local file is answered before this call returns, so `busy` is already false and no
        // loading text appears. A download is still on its way at this point.
        l->GetXMLFromAddress(l->addressType == AddressType::Local ? "Local" : "Online");
        // Something to read while the list is on its way.
        if (l->busy()) SetQuestionText("Loading the questions...");
        // The whole time is waited even if the list comes early. The loader may be gone
        // afterwards, so it is fetched from its reference again.
        co_await WaitForSeconds{l->xmlLoadTimeout};
        // From here on a late download can no longer change this game's list. If one is still
        // under way, the loader tries the saved copy first.
        if (OrbDynamicXML* still = loader.get()) still->Abandon();
    }
    // These work on the list as it now stands, so a source added to this routine belongs above
    // them.
    rules_.ApplyOverrides();
    rules_.SetQuestionList();
    // The tabs and the counter follow the list the game is played with,
    // downloaded ones included.
    BuildProgressTabs();
    SetQuestionText("");
    if (rules_.questions.empty()) {
        // Nothing to ask: say so instead of waiting for ever.
        Log::Warning("[OrbGameController] The question list is empty");
        if (emptyListCanvas) emptyListCanvas->SetActive(true);
        // No game is running: a later start (another list) may begin one.
        gameStarted_ = false;
        co_return;
    }
    AskQuestion();
}

void OrbGameController::AskQuestion() {
    HandleAsk(rules_.Ask());
}

// Turns the outcome of asking into what the player sees. Both the normal request and the one after
// a reset come through here, so a new outcome needs handling in this one place.
void OrbGameController::HandleAsk(const AskResult& result) {
    switch (result.outcome) {
        case AskOutcome::Nothing:
            // An empty list gets its panel. When questions exist or the game is over, the screen
            // is left as it is.
            if (!rules_.isGameOver && rules_.questions.empty() && emptyListCanvas)
                emptyListCanvas->SetActive(true);
            return;
        case AskOutcome::ResetPending:
            SetQuestionText(kResetMessage);
            // The old answers are hidden so that none can be pressed while the reset message
            // stands.
            for (size_t i = 0; i < answerObjects.size(); ++i)
                if (GameObject* s = answerObjects[i].get()) s->SetActive(false);
            StartCoroutine(ResetRoutine());
            return;
        case AskOutcome::Victory:
            StartVictory(0);
            return;
        case AskOutcome::Shown:
            ShowQuestion();
            return;
    }
}

// Leaves the message up for kResetWait seconds, then feeds the second request through HandleAsk
// like the first.
Routine OrbGameController::ResetRoutine() {
    co_await WaitForSeconds{kResetWait};
    HandleAsk(rules_.AskAfterReset());
}

// Sets the whole question screen afresh, since the slots, panel and picture are reused and still
// carry the marks of the last question: colours, locked buttons, listeners and the close-up.
void OrbGameController::ShowQuestion() {
    const Question* q = rules_.Current();
    if (!q) return;
    waitingForSkip_ = false;
    SetQuestionText(q->question);
    ShowPicture(q->image);
    // Starts the growing effect; Update counts this down and sets the panel's scale.
    popClock_ = kPopSeconds;
    if (Image* im = questionImage_.get()) {
        Transform* t = im->transform();
        // Stops an easing left from the last question, which would otherwise have FixedUpdate move
        // the picture just placed.
        closeupClock_ = -1;
        t->sizeDelta = pictureSize_;
        t->anchoredPosition = picturePos_;
        // A close-up: every edge pushed out by the margin until the answer.
        if (imageCloseupZoom > 0 && !q->image.empty()) {
            // With a margin of 50, a picture of 400 by 300 becomes 500 by 400 and its position
            // rises by 50.
            t->sizeDelta = {pictureSize_.x + 2 * imageCloseupZoom,
                            pictureSize_.y + 2 * imageCloseupZoom};
            t->anchoredPosition = {picturePos_.x, picturePos_.y + imageCloseupZoom};
        }
    }
    if (GameObject* panel = questionObject.get())
        if (auto* b = panel->GetComponent<Button>()) {
            // The panel's button opens the larger picture now and skips the follow-up later.
            // Without clearing, old listeners would pile up and one press would do both.
            b->onClick.RemoveAllListeners();
            b->SetInteractable(!q->image.empty());
            if (!q->image.empty())
                b->onClick.AddListener([self = Ref<OrbGameController>(this)] {
                    if (OrbGameController* c = self.get()) c->ShowLargerImage();
                });
        }
    if (soundButton_) soundButton_->SetActive(!q->sound.empty());
    if (continueButton_) continueButton_->SetActive(false);
    for (int i = 0; i < static_cast<int>(answerObjects.size()); ++i) {
        GameObject* slot = answerObjects[static_cast<size_t>(i)].get();
        if (!slot) continue;
        // A question with 3 answers on 4 slots hides the last slot. Answers beyond the number of
        // slots are not displayed.
        const bool shown = i < static_cast<int>(q->answers.size());
        slot->SetActive(shown);
        if (!shown) continue;
        const Types::Answer& a = q->answers[static_cast<size_t>(i)];
        PaintSlot(i, slotColors_[static_cast<size_t>(i)]);
        SetSlotPressable(i, true);
        if (Text* t = ChildText(slot, "Text")) t->text = a.answer;
        if (GameObject* im = slot->FindChild("Image")) {
            im->SetActive(!a.image.empty());
            if (!a.image.empty())
                if (auto* img = im->GetComponent<Image>()) img->sprite = Picture(a.image);
        }
        if (GameObject* sb = slot->FindChild("ButtonPlaySound")) sb->SetActive(!a.sound.empty());
    }
    if (bonusText_) bonusText_->text = QuizRules::FormatNumber(rules_.bonus);
    if (progressTextObject && rules_.questionLimit > 0)
        progressTextObject->text =
            std::to_string(rules_.questionLimitCount) + "/" + std::to_string(rules_.questionLimit);
    // Keyboard players start on the first answer; with a pointer nothing is selected and the ring
    // is hidden.
    if (keyboardControls) {
        SetFocus(0);
    } else {
        SetFocus(-1);
    }
    PlayClip(soundQuestion);
}

// ------------------------------------------------------------------ answers

const Types::Answer* OrbGameController::AnswerInSlot(int slot) const {
    // Null for a missing question or a slot past its answers, so callers need a single test.
    const Question* q = rules_.Current();
    if (!q || slot < 0 || slot >= static_cast<int>(q->answers.size())) return nullptr;
    return &q->answers[static_cast<size_t>(slot)];
}

// The common path for clicks, digit keys and the confirm keys. While the result is shown or the
// next question is being prepared, the press is dropped before the rules see it.
void OrbGameController::ChooseAnswer(int slot) {
    if (advancing_ || waitingForSkip_) return;
    const ChooseResult r = rules_.ChooseAnswer(slot);
    switch (r.outcome) {
        case ChooseOutcome::Ignored:
            return;
        case ChooseOutcome::Correct:
            PaintSlot(slot, palette::kCorrect);
            ColourTab(true);
            PlayClip(soundCorrect);
            ShowResult();
            return;
        case ChooseOutcome::WrongTryAgain:
            PaintSlot(slot, palette::kWrong);
            // The question stays open, so this slot alone is locked and the others can still be
            // tried. The lowered bonus is shown at once.
            SetSlotPressable(slot, false);
            ColourTab(false);
            if (bonusText_) bonusText_->text = QuizRules::FormatNumber(rules_.bonus);
            PlayClip(soundWrong);
            // Moves the focus off the slot just used, on to the next untried one.
            if (keyboardControls) MoveFocus(1);
            return;
        case ChooseOutcome::Lost:
            PaintSlot(slot, palette::kWrong);
            ColourTab(false);
            if (bonusText_) bonusText_->text = "0";
            ShowResult();
            // ShowResult may already have started NextQuestionRoutine. That routine checks for
            // game over after its pauses and then asks nothing more.
            if (r.livesRunOut) StartGameOver(kGameOverDelay);
            PlayClip(soundWrong);
            return;
    }
}

// Closes a question after a right answer, a lost one or a time-out. With a follow-up it waits for
// the player to go on; without one the next question comes by itself.
void OrbGameController::ShowResult() {
    CloseLargerImage();
    const Question* q = rules_.Current();
    // Zero starts the close-up's return to normal size in FixedUpdate.
    if (imageCloseupZoom > 0 && q && !q->image.empty()) closeupClock_ = 0;
    if (GameObject* panel = questionObject.get())
        if (auto* b = panel->GetComponent<Button>()) {
            // The listener for the larger picture has to go before the follow-up's skip listener
            // is added.
            b->onClick.RemoveAllListeners();
            b->SetInteractable(false);
        }
    const int count = q ? static_cast<int>(q->answers.size()) : 0;
    for (int i = 0; i < count && i < static_cast<int>(answerObjects.size()); ++i) {
        // Right answers are marked even if the player did not pick them. After this loop no slot
        // in use can be pressed.
        if (settings.showCorrectAnswer && q->answers[static_cast<size_t>(i)].isCorrect)
            PaintSlot(i, palette::kCorrect);
        SetSlotPressable(i, false);
    }
    SetFocus(-1);
    if (q && q->HasFollowup()) {
        // An empty follow-up text leaves the question's words standing, while an empty follow-up
        // picture hides the old one.
        if (!q->followup.empty()) SetQuestionText(q->followup);
        ShowPicture(q->followupImage);
        if (soundButton_) soundButton_->SetActive(!q->followupSound.empty());
        if (GameObject* panel = questionObject.get())
            if (auto* b = panel->GetComponent<Button>()) {
                b->SetInteractable(true);
                b->onClick.AddListener([self = Ref<OrbGameController>(this)] {
                    if (OrbGameController* c = self.get()) c->SkipQuestion();
                });
            }
        if (continueButton_) continueButton_->SetActive(!rules_.isGameOver);
        // Blocks further answers and lets SkipQuestion through, whether it is called by the panel,
        // the continue button or a key.
        waitingForSkip_ = true;
    } else {
        StartCoroutine(NextQuestionRoutine(kResultPause));
    }
}

void OrbGameController::SkipQuestion() {
    if (!waitingForSkip_ || rules_.isGameOver) return;
    // Cleared first, so a second press during the change starts no second routine.
    waitingForSkip_ = false;
    if (GameObject* panel = questionObject.get())
        if (auto* b = panel->GetComponent<Button>()) {
            b->onClick.RemoveAllListeners();
            b->SetInteractable(false);
        }
    if (continueButton_) continueButton_->SetActive(false);
    // No result pause this time, as the player has finished reading. The wait that shows the right
    // answer still applies when that setting is on.
    StartCoroutine(NextQuestionRoutine(0));
}

// Clears the answers away, waits and asks the next question. The question pointer is used before
// the first wait and not after it, because the list can change in between.
Routine OrbGameController::NextQuestionRoutine(float delay) {
    // Holds off answers during the waits, while the old question is still partly on screen.
    advancing_ = true;
    const Question* q = rules_.Current();
    const int count = q ? static_cast<int>(q->answers.size()) : 0;
    for (int i = 0; i < count && i < static_cast<int>(answerObjects.size()); ++i) {
        const bool keep =
            settings.showCorrectAnswer && q->answers[static_cast<size_t>(i)].isCorrect;
        if (!keep)
            if (GameObject* s = answerObjects[static_cast<size_t>(i)].get()) s->SetActive(false);
    }
    if (settings.showCorrectAnswer) co_await WaitForSeconds{kCorrectShown};
    if (delay > 0) co_await WaitForSeconds{delay};
    // Released before the game-over test, so leaving early does not keep the answers blocked.
    advancing_ = false;
    // Lives ran out: game over is on its way, and it shows this player.
    if (rules_.isGameOver) co_return;
    // Lets the new question's sound play even if the last clip had time left to run.
    soundPlayTime = 0;
    rules_.NextTurn();
    SetFocus(-1);
    AskQuestion();
}

// ------------------------------------------------------------------ game over and victory

void OrbGameController::StartGameOver(float delay) {
    // Lives and a global timer can both run out on one frame: one game over.
    if (gameOverStarted_) return;
    gameOverStarted_ = true;
    // The rules enter game over at once and the panel follows after the delay, so in between no
    // new answer is accepted from the keys.
    rules_.BeginGameOver();
    if (Text* t = timerText.get()) t->text.clear();
    // Milliseconds to seconds: 83500 becomes 83.5.
    playTime = static_cast<float>(clock_.ElapsedMs()) / 1000.0f;
    StartCoroutine(GameOverRoutine(delay));
}

Routine OrbGameController::GameOverRoutine(float delay) {
    if (delay > 0) co_await WaitForSeconds{delay};
    GameObject* panel = gameOverCanvas.get();
    if (!panel) co_return;
    panel->SetActive(true);
    const ScoreReport report = rules_.FinishGameOver();
    GameObject* texts = ScoreTexts(panel);
    if (Text* t = ChildText(texts, "TextScore")) {
        // The plain label is kept so ExtraLife can restore it. Otherwise a second game over would
        // add to the first number, giving "Score 300 450".
        gameOverScoreBase_ = t->text;
        t->text += " " + QuizRules::FormatNumber(report.score);
    }
    if (Text* t = ChildText(texts, "TextHighScore")) {
        gameOverHighBase_ = t->text;
        t->text += " " + QuizRules::FormatNumber(report.highScore);
    }
    PlayClip(soundGameOver);
}

// Works while the game-over panel is open, so a press during the delay before it has no effect. It
// undoes what the game over changed on screen and resumes with a question.
void OrbGameController::ExtraLife() {
    if (!rules_.isGameOver || !gameOverCanvas || !gameOverCanvas->activeSelf()) return;
    rules_.ExtraLife();
    // Without this a later game over would be taken for the one already handled.
    gameOverStarted_ = false;
    if (GameObject* texts = ScoreTexts(gameOverCanvas.get())) {
        if (Text* t = ChildText(texts, "TextScore")) t->text = gameOverScoreBase_;
        if (Text* t = ChildText(texts, "TextHighScore")) t->text = gameOverHighBase_;
    }
    gameOverCanvas->SetActive(false);
    waitingForSkip_ = false;
    advancing_ = false;
    // The player to continue may still have no lives; the game then ends again instead of asking.
    if (rules_.LivesOutNow()) {
        StartGameOver(kGameOverDelay);
        return;
    }
    AskQuestion();
}

void OrbGameController::StartVictory(float delay) {
    // Victory can come from the last question or from the score, and the rules' answer decides
    // whether this call goes ahead.
    if (!rules_.BeginVictory()) return;
    playTime = static_cast<float>(clock_.ElapsedMs()) / 1000.0f;
    StartCoroutine(VictoryRoutine(delay));
}

Routine OrbGameController::VictoryRoutine(float delay) {
    if (delay > 0) co_await WaitForSeconds{delay};
    CloseLargerImage();
    GameObject* panel = victoryCanvas.get();
    if (!panel) co_return;
    panel->SetActive(true);
    const VictoryReport report = rules_.FinishVictory();
    GameObject* texts = ScoreTexts(panel);
    Text* score = ChildText(texts, "TextScore");
    Text* high = ChildText(texts, "TextHighScore");
    // The two scores are written together: if either label is missing, neither gets its number.
    if (score && high) {
        score->text += " " + QuizRules::FormatNumber(report.score.score);
        high->text += " " + QuizRules::FormatNumber(report.score.highScore);
    }
    if (GameObject* list = texts ? texts->FindChild("Players") : nullptr) {
        for (int i = 0; i < list->childCount(); ++i) {
            GameObject* row = list->GetChild(i);
            // Row i shows the player ranked i, and rows beyond the number of players are hidden.
            const bool shown = i < static_cast<int>(report.ranking.size());
            row->SetActive(shown);
            if (!shown) continue;
            const Types::Player& p = report.ranking[static_cast<size_t>(i)];
            if (auto* name = row->GetComponent<Text>()) {
                name->text = p.name;
                // The colour travels with the player, not with the slot.
                for (size_t k = 0; k < rules_.players.size() && k < playerViews.size(); ++k)
                    if (rules_.players[k].name == p.name) name->color = playerViews[k].color;
            }
            if (row->childCount() > 0)
                if (auto* s = row->GetChild(0)->GetComponent<Text>())
                    s->text = QuizRules::FormatNumber(p.score);
            // `winners` runs parallel to the ranking, not to the players' original order, so the
            // row number is the right index.
            if (GameObject* icon = row->FindChild("WinnerIcon"))
                icon->SetActive(report.winners[static_cast<size_t>(i)]);
        }
    }
    if (Text* t = ChildText(texts, "TextResult")) t->text = report.resultText;
    if (Text* t = ChildText(texts, "TextProgress")) t->text = report.progressText;
    PlayClip(soundVictory);
}

// Loading the active scene again rebuilds everything from Awake. The time scale is set back first
// in case the game was paused.
void OrbGameController::Restart() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void OrbGameController::MainMenu() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene(mainMenuLevelName);
}

// ------------------------------------------------------------------ XML

void OrbGameController::LoadXml(const std::string& xmlText, bool append) {
    // The current questions go in so that `append` can extend them. A set that fails to read
    // leaves the list in the rules unchanged.
    QuestionSetRead read = ReadQuestionSet(xmlText, rules_.questions, append, ContentResourceExists,
                                           static_cast<int>(answerObjects.size()));
    for (const std::string& w : read.warnings) Log::Warning(w);
    if (!read.ok) {
        Log::Error("[OrbGameController] The question set did not load: " + read.error);
        return;
    }
    const std::string slots = MissingSlotsMessage(read.largestMissingSlot);
    if (!slots.empty()) Log::Warning(slots);
    rules_.SetQuestions(std::move(read.questions));
}

std::string OrbGameController::SaveXml() const {
    return WriteQuestionSet(rules_.questions);
}

// ------------------------------------------------------------------ every frame

float OrbGameController::Ease(float from, float to, float fraction) {
    // Within kSettled of the target the value lands exactly on it; otherwise `easing_` records
    // that there is way left. Going from 0 to 100 by a fraction of 0.1 gives 10 and sets the flag.
    // A fraction of 0 moves nothing yet still sets it, which ClockNeeded uses.
    const float next = Approach(from, to, fraction);
    if (std::fabs(to - next) <= kSettled) return to;
    easing_ = true;
    return next;
}

// Tells whether something on screen still changes with time. A new animation must be covered here,
// or Update hands it a time step of 0 and it stands still.
bool OrbGameController::ClockNeeded() {
    if (rules_.timerRunning && !rules_.isGameOver) return true;
    if (soundPlayTime > 0 || popClock_ > 0) return true;
    const int cp = rules_.currentPlayer;
    if (cp >= 0 && cp < static_cast<int>(rules_.players.size()) &&
        rules_.players[static_cast<size_t>(cp)].score <
            rules_.players[static_cast<size_t>(cp)].scoreCount)
        return true;
    // A still pass: does any strip or bar still have a way to go?
    easing_ = false;
    // With a step of 0 these passes leave the easing values in place, apart from the last snap to
    // the target, and report through `easing_` whether they are done.
    if (!rules_.isGameOver) UpdateTime(0);
    UpdateStrips(0);
    return easing_;
}

// The rules advance first, so the drawing below shows this frame's state. Keys come last and act
// on a question that has already had its time-out handled.
void OrbGameController::Update() {
    // The clock is read only while something moves with it, so the menu and
    // a settled screen let the loop rest until the next input.
    const float dt = ClockNeeded() ? Time::deltaTime() : 0.0f;
    // Either timer object counts as a timer, so a scene may have just one of them.
    const bool hasTimer = timerIcon || timerAnimated;
    const TickResult tick = rules_.Tick(dt, hasTimer);
    if (tick.timeUp) {
        PlayClip(soundTimeUp);
        // The global clock ends the whole game, while a question's own clock ends that question
        // and costs the game only when the lives are gone.
        if (tick.globalTimeUp) {
            StartGameOver(kGameOverDelay);
        } else {
            ColourTab(false);
            ShowResult();
            if (tick.livesRunOut) StartGameOver(kGameOverDelay);
        }
    }
    if (tick.scoreChanged) ShowScore(rules_.currentPlayer);
    if (tick.victoryByScore) StartVictory(0);
    if (soundPlayTime > 0) soundPlayTime -= dt;
    if (popClock_ > 0) {
        popClock_ = std::max(0.0f, popClock_ - dt);
        if (GameObject* panel = questionObject.get()) {
            // Runs from 0 to 1 as the clock empties. Halfway, the eased part is 0.75 and the scale
            // 0.94 + 0.06 * 0.75 = 0.985.
            const float k = 1 - popClock_ / kPopSeconds;
            const float scale = kPopScale + (1 - kPopScale) * (1 - (1 - k) * (1 - k));
            panel->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    // Left out after game over, so the timer text cleared by StartGameOver stays empty.
    if (!rules_.isGameOver) UpdateTime(dt);
    UpdateStrips(dt);
    UpdateKeys();
}

void OrbGameController::FixedUpdate() {
    // The close-up eases back: each step every edge moves a tenth of the way
    // per 0.01 s, and lands exactly when the second is up.
    Image* im = questionImage_.get();
    if (!im || closeupClock_ < 0) return;
    const float dt = Time::fixedDeltaTime();
    closeupClock_ += dt;
    Transform* t = im->transform();
    // An easing by fractions gets ever closer without arriving, so the end of the second puts the
    // picture exactly in place.
    if (closeupClock_ >= kCloseupSeconds) {
        t->sizeDelta = pictureSize_;
        t->anchoredPosition = picturePos_;
        closeupClock_ = -1;
        return;
    }
    // With a fixed step of 0.02 s the fraction is 0.2: a width of 500 heading for 400 goes to 480,
    // then 464.
    t->sizeDelta = {Approach(t->sizeDelta.x, pictureSize_.x, 10 * dt),
                    Approach(t->sizeDelta.y, pictureSize_.y, 10 * dt)};
    t->anchoredPosition = {picturePos_.x, Approach(t->anchoredPosition.y, picturePos_.y, 10 * dt)};
}

void OrbGameController::UpdateTime(float dt) {
    if (!timerIcon && !timerAnimated) return;
    const bool global = rules_.globalTime > 0;
    if (Image* bar = timerBar.get()) {
        // A global clock drives the bar throughout, for example 30 s of 120 as 0.25. Otherwise a
        // running question clock does, and between questions the bar refills smoothly.
        if (global) {
            bar->fillAmount = std::clamp(rules_.timeLeft / rules_.globalTime, 0.0f, 1.0f);
        } else if (rules_.timerRunning) {
            bar->fillAmount = std::clamp(rules_.timeLeft / kQuestionSeconds, 0.0f, 1.0f);
        } else {
            bar->fillAmount = Ease(bar->fillAmount, 1, 10 * dt);
        }
    }
    if (Text* t = timerText.get()) {
        if (rules_.timerRunning || global) {
            // Exact halves go to the even number: 2.5 shows 2 and 3.5 shows 4. Time below zero
            // shows 0.
            const int shown = tovani::base::RoundHalfEvenToInt(std::max(0.0f, rules_.timeLeft));
            char buf[16];
            std::snprintf(buf, sizeof buf, "%d", shown);
            // Written when the number differs, so the text is not set again on each frame.
            if (t->text != buf) t->text = buf;
        } else if (!t->text.empty()) {
            t->text.clear();
        }
    }
}

void OrbGameController::UpdateStrips(float dt) {
    // Slides the strip so that the current tab stays in the same place. With tabs 60 apart the
    // target is 30 before the first question and 60 * (0.5 - 3) = -150 at the third.
    if (GameObject* strip = progressObject.get(); strip && progressTabObject) {
        Vector2& pos = strip->transform()->anchoredPosition;
        pos.x =
            Ease(pos.x, progressTabSize * (0.5f - static_cast<float>(rules_.questionLimitCount)),
                 10 * dt);
    }
    const int cp = rules_.currentPlayer;
    if (cp >= 0 && cp < static_cast<int>(playerViews.size())) {
        const PlayerView& v = playerViews[static_cast<size_t>(cp)];
        GameObject* strip = playersObject.get();
        if (strip && v.nameText && bonusObject) {
            const float bonusX = bonusObject->transform()->position().x;
            const float nameX = v.nameText->transform()->position().x;
            // The strip moves until the current player's name lines up with the bonus. The target
            // is -100 for player 0 and -300 for player 1.
            if (std::fabs(bonusX - nameX) > 0.01f) {
                Vector2& pos = strip->transform()->anchoredPosition;
                pos.x =
                    Ease(pos.x, -kPlayerSlotWidth * static_cast<float>(cp) - kPlayerSlotWidth / 2,
                         10 * dt);
            }
        }
        if (Image* bar = v.livesBar.get(); bar && cp < static_cast<int>(rules_.players.size())) {
            // Lives below zero are drawn as none, since a bar cannot have a negative width. A bar
            // with a text child shows the number; one without changes its width.
            const float lives = std::max(0.0f, rules_.players[static_cast<size_t>(cp)].lives);
            if (GameObject* label = bar->gameObject()->FindChild("Text")) {
                if (auto* t = label->GetComponent<Text>()) t->text = QuizRules::FormatNumber(lives);
            } else {
                float& w = bar->transform()->sizeDelta.x;
                w = Ease(w, lives * livesBarWidth, 8 * dt);
            }
        }
    }
}

// ------------------------------------------------------------------ keys and focus

void OrbGameController::UpdateKeys() {
    // An arrow switches to keyboard mode and focuses an answer if none is focused yet.
    const bool arrow = Input::GetAxis("Horizontal") != 0 || Input::GetAxis("Vertical") != 0;
    if (!keyboardControls && arrow) {
        keyboardControls = true;
        if (rules_.askingQuestion && focusedSlot_ < 0) MoveFocus(1);
    }
    const Vector2 mouse = Input::mousePosition();
    if (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y || Input::GetMouseButtonDown(0) ||
        Input::touchCount() > 0) {
        // Moving or pressing the mouse, or a touch, returns to pointer mode and takes the focus
        // ring away.
        keyboardControls = false;
        if (focusedSlot_ >= 0) SetFocus(-1);
    }
    // Stored before the early returns below, so movement during a pause is not counted again when
    // play resumes.
    lastMouse_ = mouse;

    // Answers are taken only while the question is on screen and nothing covers it.
    if (Time::timeScale() == 0 || rules_.isGameOver) return;
    if (largerImageCanvas && largerImageCanvas->activeSelf()) return;
    // As the follow-up is handled in the else branch, the press of Return that answers a question
    // cannot also skip its follow-up in the same frame.
    if (rules_.askingQuestion && !advancing_) {
        // Keys 1 to 9 stand for slots 0 to 8. The return after a choice keeps other keys of the
        // same frame from acting on the changed question.
        for (int k = 0; k < 9 && k < static_cast<int>(answerObjects.size()); ++k)
            if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + k))) {
                ChooseAnswer(k);
                return;
            }
        if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::LeftArrow))
            MoveFocus(-1);
        if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::RightArrow))
            MoveFocus(1);
        if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) &&
            focusedSlot_ >= 0)
            ChooseAnswer(focusedSlot_);
    } else if (waitingForSkip_ &&
               (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))) {
        SkipQuestion();
    }
}

// Steps to the next answer not yet tried, wrapping at both ends. If all have been tried, the loop
// runs out and the focus stays where it was.
void OrbGameController::MoveFocus(int step) {
    const Question* q = rules_.Current();
    if (!q || !rules_.askingQuestion) return;
    const int n =
        std::min(static_cast<int>(q->answers.size()), static_cast<int>(answerObjects.size()));
    if (n <= 0) return;
    // With no focus the start lies just outside the row: -1 going forward reaches slot 0, and n
    // going back reaches the last slot.
    int slot = focusedSlot_ < 0 ? (step > 0 ? -1 : n) : focusedSlot_;
    for (int tries = 0; tries < n; ++tries) {
        // The second modulo is needed because % keeps the sign in C++: with 4 answers, going back
        // from 0 gives -1, then 3.
        slot = ((slot + step) % n + n) % n;
        if (!rules_.triedSlots[static_cast<size_t>(slot)]) {
            SetFocus(slot);
            return;
        }
    }
}

// Keeps the focused slot, the event system's selection and the ring in step, so focus should be
// changed through here. An index of -1 clears all three.
void OrbGameController::SetFocus(int slot) {
    focusedSlot_ = slot;
    GameObject* target = slot >= 0 && slot < static_cast<int>(answerObjects.size())
                             ? answerObjects[static_cast<size_t>(slot)].get()
                             : nullptr;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(target);
    if (GameObject* ring = focusRing_.get()) {
        if (target) {
            // The ring becomes a child of the slot, so it goes where the slot goes.
            ring->transform()->SetParent(target->transform(), false);
            ring->transform()->SetAsLastSibling();
        }
        ring->SetActive(target != nullptr);
    }
}

void OrbGameController::SetSlotPressable(int slot, bool on) {
    if (slot < 0 || slot >= static_cast<int>(answerObjects.size())) return;
    if (GameObject* s = answerObjects[static_cast<size_t>(slot)].get())
        if (auto* b = s->GetComponent<Button>()) b->SetInteractable(on);
}

void OrbGameController::PaintSlot(int slot, Color color) {
    if (slot < 0 || slot >= static_cast<int>(answerObjects.size())) return;
    if (GameObject* s = answerObjects[static_cast<size_t>(slot)].get())
        if (auto* img = s->GetComponent<Image>()) img->color = color;
}

// ------------------------------------------------------------------ progress tabs

void OrbGameController::BuildProgressTabs() {
    // Runs at the start of each game, after the rules have fixed the question limit that sets the
    // number of tabs.
    progressObject = GameObject::Find("ProgressObject");
    GameObject* strip = progressObject.get();
    if (!strip) return;
    GameObject* tab = strip->FindChild("Tab");
    // A template already used (and hidden) by an earlier game makes no more tabs.
    if (tab && tab->activeSelf()) {
        progressTabObject = tab;
        for (int i = 0; i < rules_.questionLimit; ++i) {
            GameObject* copy = Instantiate(tab, strip);
            copy->name = "Tab" + std::to_string(i + 1);
            copy->transform()->SetLocalScale({1, 1, 1});
            if (Text* t = ChildText(copy, "Text")) t->text = std::to_string(i + 1);
        }
        // The distance from one tab to the next, which UpdateStrips uses as its step: cells of 50
        // with a spacing of 10 give 60.
        if (auto* grid = strip->GetComponent<GridLayoutGroup>())
            progressTabSize = grid->cellSize.x + grid->spacing.x;
        // Hidden but not removed: it remains child 0, so the tab of question n is child n, as
        // ColourTab expects.
        tab->SetActive(false);
    }
    if (GameObject* t = strip->FindChild("Text")) {
        progressTextObject = t->GetComponent<Text>();
    } else if (GameObject* t2 = GameObject::Find("ProgressText")) {
        progressTextObject = t2->GetComponent<Text>();
    }
    rules_.questionLimitCount = 0;
    if (progressTextObject) progressTextObject->text = "0/" + std::to_string(rules_.questionLimit);
}

// Can run several times for one question. A right answer after a wrong try paints over the first
// colour, so the tab ends up showing the last result.
void OrbGameController::ColourTab(bool correct) {
    GameObject* strip = progressObject.get();
    if (!strip || !progressTabObject) return;
    const int index = rules_.questionLimitCount;  // the hidden template is child 0
    if (index <= 0 || index >= strip->childCount()) return;
    if (auto* img = strip->GetChild(index)->GetComponent<Image>())
        img->color = correct ? palette::kCorrect : palette::kWrong;
}

// ------------------------------------------------------------------ pictures, texts, sounds

SpritePtr OrbGameController::Picture(const std::string& name) {
    // Each picture is loaded on its first use and then kept by name for the controller's lifetime.
    // Whatever the load returned is kept too, so a file that gave nothing is not tried again.
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    SpritePtr sprite =
        Sprite::FromTexture(sdl::LoadContentTexture(std::string(kImagesFolder) + name));
    pictures_[name] = sprite;
    return sprite;
}

// Serves both the question's and the follow-up's picture. An empty name hides the image and gives
// its room to the text.
void OrbGameController::ShowPicture(const std::string& name) {
    Image* image = questionImage_.get();
    if (!image) return;
    image->gameObject()->SetActive(!name.empty());
    if (!name.empty()) {
        image->sprite = Picture(name);
        image->preserveAspect = true;
    }
    // The text takes the whole panel without a picture, the lower part with one.
    if (Text* t = questionText_.get()) {
        Transform* tr = t->transform();
        tr->anchorMin = {0, 0};
        // With a picture the text ends at 42 percent of the panel's height. The offsets keep it 40
        // from the sides and 30 from the bottom.
        tr->anchorMax = {1, name.empty() ? 1.0f : 0.42f};
        tr->SetOffsetMin({40, 30});
        tr->SetOffsetMax({-40, name.empty() ? -30.0f : 0.0f});
    }
}

void OrbGameController::SetQuestionText(const std::string& text) {
    if (Text* t = questionText_.get()) t->text = text;
}

// While this panel is the open larger-image panel, UpdateKeys accepts no answers. ShowResult
// closes it, so a time-out does not leave it covering the result.
void OrbGameController::ShowLargerImage(GameObject* panel) {
    if (!panel) return;
    const Question* q = rules_.Current();
    panel->SetActive(true);
    if (GameObject* v = panel->FindChild("Video")) v->SetActive(false);
    if (q && !q->image.empty()) {
        if (GameObject* im = panel->FindChild("Image")) {
            im->SetActive(true);
            if (auto* img = im->GetComponent<Image>()) {
                img->sprite = Picture(q->image);
                img->preserveAspect = true;
            }
        }
    }
}

void OrbGameController::CloseLargerImage() {
    if (largerImageCanvas) largerImageCanvas->SetActive(false);
}

void OrbGameController::PlayClip(const AudioClipPtr& clip) {
    // Sounds are optional: a missing clip, an empty tag or no object with that tag means silence,
    // so callers do not check.
    if (!clip || soundSourceTag.empty()) return;
    if (GameObject* g = GameObject::FindWithTag(soundSourceTag))
        if (auto* source = g->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void OrbGameController::PlayQuestionSound() {
    // A clip still playing blocks a new one. Update counts `soundPlayTime` down, and the answer
    // sounds use the same clock, so the two kinds do not overlap.
    if (soundPlayTime > 0 || soundSourceTag.empty()) return;
    const Question* q = rules_.Current();
    if (!q) return;
    // The same button plays the question's sound while it is open and the follow-up's once it has
    // been answered.
    const std::string& name = rules_.askingQuestion ? q->sound : q->followupSound;
    if (name.empty()) return;
    if (AudioClipPtr clip = ClipLibrary::Get(name)) {
        PlayClip(clip);
        soundPlayTime = clip->length();
    }
}

void OrbGameController::PlayAnswerSound(int answerIndex) {
    if (soundPlayTime > 0 || soundSourceTag.empty()) return;
    const Types::Answer* a = AnswerInSlot(answerIndex);
    if (!a || a->sound.empty()) return;
    if (AudioClipPtr clip = ClipLibrary::Get(a->sound)) {
        PlayClip(clip);
        // Set after a clip was found, so a name that yields none does not block the next press.
        soundPlayTime = clip->length();
    }
}

// Searches the panel at any depth and takes the first match. Null is a fine result, because
// ChildText accepts a null parent.
GameObject* OrbGameController::ScoreTexts(GameObject* panel) const {
    if (!panel) return nullptr;
    GameObject* found = nullptr;
    panel->ForEachInTree([&](GameObject* g) {
        if (!found && g->name == "ScoreTexts") found = g;
    });
    return found;
}

// Returns null for a missing parent, path or Text alike, which lets callers look up optional
// labels in one step.
Text* OrbGameController::ChildText(GameObject* parent, const std::string& path) const {
    if (!parent) return nullptr;
    GameObject* g = parent->FindChild(path);
    return g ? g->GetComponent<Text>() : nullptr;
}

}  // namespace Orbet
