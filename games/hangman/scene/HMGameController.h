// HMGameController: one hangman word per scene. It picks a topic and a word, masks the word
// once every key has registered its letter, checks the letters pressed on screen or typed on
// the keyboard, moves through the gallows pictures, and keeps the win and loss counters.
// The rules of the word are games/hangman/rules/HangmanRound; this component shows them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/hangman/rules/HangmanRound.h"
#include "games/hangman/scene/HMTopics.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace hangman {

class HMLetterButton;

class HMGameController : public engine::Component {
  public:
    // The controller of the scene; a second one destroys itself.
    static HMGameController* instance;

    engine::Ref<engine::Text> UISolveText;
    engine::Ref<engine::Text> UITopicText;
    engine::Ref<engine::Text> UISolutionText;
    engine::Ref<engine::Text> UIResultText;  // "SOLVED!" or "THE WORD WAS"
    engine::Ref<engine::Button> UINextButton;
    engine::Ref<engine::Text> UILettersLeft;
    engine::Ref<engine::Text> WinScore;
    engine::Ref<engine::Text> LoseScore;
    engine::Ref<engine::GameObject> NewGameStartArrow;
    std::vector<engine::Ref<engine::GameObject>> hangmanStates;
    engine::Ref<engine::GameObject> hangmanWin;
    std::vector<engine::Ref<HMTopics>> topics;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;  // keys rest while its panel is up
    engine::Ref<engine::GameObject> board;  // the gallows board: it shakes at a wrong letter
    engine::Color winColor = engine::Color(0.4f, 0.85f, 0.5f, 1);
    engine::Color loseColor = engine::Color(1, 0.45f, 0.45f, 1);

    int currentTopicIndex = -1;
    std::string currentTopic;
    std::vector<std::string> words;
    std::string currentWord;
    int currentWordLength = 0;
    int lettersFound = 0;
    int howManyLeft = 0;
    int currentHangmanState = 0;
    bool solved = false;
    bool failed = false;
    std::string allKeyboardLetters;

    // Handlers and operations.
    void Restart();
    bool CheckLetter(char letter);
    void SolvedWord();
    // Shows the wrong letter the round has just counted: the next picture, or the loss.
    void WrongLetter();
    void RandomTopic();
    void GetWord();
    int CountLettersInWord();
    // A typed letter presses its key, if the key is still pressable; true if it was.
    bool CheckLetterKeyboard(char character);
    void LateStart();

    // Called by each key when the scene starts.
    void RegisterKey(HMLetterButton* key);
    // True while letters count: the word is masked, not over, and no help panel is up.
    bool AcceptsLetters() const;
    const HangmanRound* round() const { return round_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void ShowState(int state);
    engine::Routine Shake();
    void ShowWord();
    void ShowScores();

    std::unique_ptr<HangmanRound> round_;
    tovani::kit::InputGate gate_;  // closed while the help panel is up
    std::vector<engine::Ref<HMLetterButton>> keys_;
    bool lateStarted_ = false;
    engine::RoutineHandle shake_;
    float boardX_ = 0;
};

}  // namespace hangman
