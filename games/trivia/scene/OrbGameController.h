// OrbGameController: the quiz of one scene. It owns the rules (QuizRules),
// runs the game routine (category, loader, ordering, questions), and paints
// what happens on the scene's display elements: the question panel, the
// answer slots "Answers/Answer1".., the timer "TimerIcon", the bonus
// display, the progress strip "ProgressObject", the player strip
// "PlayersObject" with scores and lives bars, and the result panels.
// Every display element is optional; a missing one is skipped.
//
// Keys: 1-4 pick an answer; the arrow keys move the focus between answers
// and Space or Return picks the focused one (or goes on after a result).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/PlayClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "games/trivia/rules/QuizRules.h"

namespace Orbet {

class OrbDynamicXML;

// The display side of a player slot.
struct PlayerView {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> livesBar;
    engine::Color color = engine::Color::white();
};

class OrbGameController : public engine::Component {
  public:
    OrbGameController();

    QuizSettings settings;  // design-time values (copied into the rules at start)
    std::vector<Types::Player> players;
    std::vector<PlayerView> playerViews;
    float livesBarWidth = 128;
    float imageCloseupZoom = 0;
    std::string mainMenuLevelName = "CS_StartMenu";
    std::string soundSourceTag = "Sound";
    engine::AudioClipPtr soundQuestion, soundCorrect, soundWrong, soundTimeUp, soundGameOver,
        soundVictory;

    // Display references set at design time.
    engine::Ref<engine::GameObject> startCanvas;
    engine::Ref<engine::GameObject> questionObject;
    engine::Ref<engine::GameObject> bonusObject;
    engine::Ref<engine::GameObject> gameOverCanvas;
    engine::Ref<engine::GameObject> victoryCanvas;
    engine::Ref<engine::GameObject> largerImageCanvas;
    // Shown when the list holds no question at all.
    engine::Ref<engine::GameObject> emptyListCanvas;
    engine::Ref<OrbDynamicXML> loader;

    // Found by name when the scene starts.
    engine::Ref<engine::GameObject> timerIcon;
    engine::Ref<engine::Image> timerBar;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> timerAnimated;
    engine::Ref<engine::GameObject> playersObject;
    engine::Ref<engine::GameObject> progressObject;
    engine::Ref<engine::GameObject> progressTabObject;
    engine::Ref<engine::Text> progressTextObject;
    std::vector<engine::Ref<engine::GameObject>> answerObjects;
    float progressTabSize = 0;
    bool keyboardControls = false;
    float soundPlayTime = 0;
    float startTime = 0;
    float playTime = 0;

    // Operations bound to buttons or called by the category screens.
    void StartGame();
    void SetQuestions(std::vector<Types::Question> list);
    void SetCategoryName(const std::string& name);
    void SetNumberOfPlayers(float value);
    void ChooseAnswer(int slot);
    void SkipQuestion();
    void ExtraLife();
    void PlayQuestionSound();
    void PlayAnswerSound(int answerIndex);
    void ShowLargerImage(engine::GameObject* panel);
    void ShowLargerImage() { ShowLargerImage(largerImageCanvas.get()); }
    void CloseLargerImage();
    void LoadXml(const std::string& xmlText, bool append);
    std::string SaveXml() const;
    void Restart();
    void MainMenu();

    QuizRules& rules() { return rules_; }
    const QuizRules& rules() const { return rules_; }
    // The answer shown in a slot, or null.
    const Types::Answer* AnswerInSlot(int slot) const;
    int focusedSlot() const { return focusedSlot_; }
    static OrbGameController* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine GameRoutine();
    engine::Routine ResetRoutine();
    engine::Routine NextQuestionRoutine(float delay);
    engine::Routine GameOverRoutine(float delay);
    engine::Routine VictoryRoutine(float delay);

    void AskQuestion();
    void HandleAsk(const AskResult& result);
    void ShowQuestion();
    void ShowResult();
    void StartGameOver(float delay);
    void StartVictory(float delay);
    void BuildProgressTabs();
    void ColourTab(bool correct);
    void SetupPlayerViews();
    void ShowScore(int player);
    void UpdateTime(float dt);
    void UpdateStrips(float dt);
    // Approach that notes a value still on its way, and lands it when close.
    float Ease(float from, float to, float fraction);
    bool ClockNeeded();
    void UpdateKeys();
    void MoveFocus(int step);
    void SetFocus(int slot);
    void SetSlotPressable(int slot, bool on);
    void PaintSlot(int slot, engine::Color color);
    void SetQuestionText(const std::string& text);
    void ShowPicture(const std::string& name);
    void PlayClip(const engine::AudioClipPtr& clip);
    engine::SpritePtr Picture(const std::string& name);
    engine::GameObject* ScoreTexts(engine::GameObject* panel) const;
    engine::Text* ChildText(engine::GameObject* parent, const std::string& path) const;

    static std::int64_t Now();
    QuizRules rules_;
    tovani::base::PlayClock clock_{&OrbGameController::Now};  // gives playTime
    std::map<std::string, engine::SpritePtr> pictures_;
    engine::Ref<engine::Text> questionText_;
    engine::Ref<engine::Image> questionImage_;
    engine::Ref<engine::GameObject> continueButton_;
    engine::Ref<engine::GameObject> soundButton_;
    engine::Ref<engine::Text> bonusText_;
    engine::Ref<engine::GameObject> focusRing_;
    std::string gameOverScoreBase_, gameOverHighBase_;
    std::vector<engine::Color> slotColors_;
    int focusedSlot_ = -1;
    bool waitingForSkip_ = false;
    bool advancing_ = false;
    bool gameStarted_ = false;
    bool gameOverStarted_ = false;
    bool tabsBuilt_ = false;
    engine::Vector2 lastMouse_{};
    // The question picture's design rectangle, and the close-up easing back to it.
    engine::Vector2 pictureSize_{}, picturePos_{};
    float closeupClock_ = -1;
    // The pop of the question panel when a question comes up (seconds left).
    float popClock_ = 0;
    bool easing_ = false;  // a strip or bar had a way to go this frame
};

}  // namespace Orbet
