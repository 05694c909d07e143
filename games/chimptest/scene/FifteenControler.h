// FifteenControler: the chimp test's controller. It owns the game (the
// rules' ChimpGame) and shows it: the 17 number tiles on the 7-column grid
// (each named "Number" + the number it holds), the score tiles and labels of
// both modes, the start buttons, the study bar and the time bar, the pause
// and game-over panels and the mode choice.
//
// Keys: Space or Return starts a trial (or plays again after the end),
// P pauses and resumes, R plays again, Escape goes back to the menu.
#pragma once

#include <string>
#include <vector>

#include "base/RandomRange.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/chimptest/rules/ChimpRules.h"
#include "games/chimptest/scene/ChimpKeys.h"
#include "kit/Chrome.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace chimp {

// The number the player must tap next, shared by the game's components.
struct Common {
    static inline int currentValue = 1;
};

// The help screen, shown on the first launch and from the help button.
class ChimpHelp : public tovani::FirstLaunchTutorial {
  public:
    engine::Ref<engine::GameObject> helperScreen;
    ChimpHelp() : FirstLaunchTutorial(kTutorialInfo) {}
    engine::Ref<engine::GameObject>& PanelField() override { return helperScreen; }
};

// Sets the shared next number to 1 when the scene starts.
class MenuControler : public engine::Component {
  public:
    void Start() override { Common::currentValue = 1; }
};

struct NumberTile {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;
};

class FifteenControler : public engine::Component {
  public:
    // Tunables.
    int total = kTotal;
    float time = kWaitBetweenTrials;
    float StudyTime = kStudyTime;
    float tileScale = 2.0f;           // canvas units per grid unit
    float gameOverPanelDelay = 1.0f;  // seconds the revealed board shows before the panel

    std::vector<NumberTile> listButton;  // the 17 tiles in their fixed order
    engine::Ref<engine::GameObject> easyScoreUI;
    engine::Ref<engine::GameObject> classicScoreUI;
    engine::Ref<engine::GameObject> MasterStart;
    engine::Ref<engine::GameObject> ClassicStartButton;
    engine::Ref<engine::Image> timeBar;
    engine::Ref<engine::GameObject> studyBarObject;
    engine::Ref<engine::Image> studyBar;
    NumberTile ButtonScore;
    NumberTile ButtonHighScore;
    engine::Ref<engine::Text> multiplyText;
    engine::Ref<engine::Text> highMultiplyText;
    engine::Ref<engine::Text> attemptsText;
    engine::Ref<engine::Text> winsText;
    engine::Ref<engine::Text> averageText;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::Text> gameOverNote;
    engine::Ref<engine::Text> gameOverScore;
    engine::Ref<engine::Text> gameOverBest;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::Image> pauseIcon;
    engine::Ref<tovani::kit::LevelChoiceRow> modeToggle;
    engine::Ref<ChimpHelp> helper;

    // Handlers.
    bool CheckResult(int tileIndex);
    void ClassicFirstStartButton();
    void MasterStartButton();
    void Pause_Click();
    void Play_Click();
    void Replay_Click();
    void Sound_Click();
    void showHelperScreenBtn();
    void closeHelperScreenBTN();
    void Toggle_Difficulty(bool on);
    void BackToMenu();

    const ChimpGame& game() const { return game_; }
    bool isLumenEasy() const { return game_.mode() == Mode::Fixed; }
    bool studyTimerRunning() const { return studyRunning_; }
    bool waitingNext() const { return waitNextRunning_; }

    void Start() override;
    void Update() override;

  private:
    void LoadData();
    // The screen of a fresh game in the current mode, as at scene start.
    void BeginMode();
    void Init();
    void WaitToStart();
    void EndStudy();
    void GameOver(bool timeOut);
    void InitButton(NumberTile& tile, int number);
    void SetLocation(NumberTile& tile, int cell);
    void Visible(NumberTile& tile, int number, bool shown);
    void VisibleAllButton();
    void HidenAllButton();
    void ShowTiles();
    void ShowScores();
    void ShowCounters();
    void DrawScoreTile(NumberTile& tile, int value);
    void ShowPanel(engine::GameObject* panel);
    void ArrangeForMode();
    void StoreAverage();

    ChimpGame game_;
    tovani::base::RandomRange rng_;
    tovani::kit::InputGate gate_;  // the help holds the trial
    bool started_ = false;         // a first trial has been dealt
    bool studyRunning_ = false;
    float studyLeft_ = 0;
    bool waitNextRunning_ = false;
    float waitNextLeft_ = 0;
    float gameOverPanelLeft_ = 0;
};

}  // namespace chimp
