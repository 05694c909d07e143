// UIManager2048: the screens of falling 2048. The start screen (title, play
// button, menu buttons over a veiled well; game time stopped), the game
// screen (header, score, the well), the pause panel, the game-over screen
// (one second after the end: the score, the new-best marker when the game
// set one, restart and menu buttons) and the character screen in place of
// the main canvas. A white curtain covers the switch to the game screen.
//
// Keys: Left / Right (or A / D) steer the tile, P pauses and resumes, Space
// or Return plays (and restarts after the end), Escape goes back to the
// start menu. Game time stays stopped while the start screen or the pause
// panel is up, also after the help panel (which freezes time while it shows)
// is closed over them.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "games/2048falling/rules/Well2048.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace _2048FALLING {

class UIManager2048 : public engine::Component {
  public:
    static constexpr float kCurtainSeconds = 0.3f;
    static constexpr float kGameOverDelay = 1.0f;
    static constexpr float kRestartDelay = 0.1f;
    static constexpr float kScorePulseSeconds = 0.25f;
    static constexpr float kGainSeconds = 0.9f;

    // Survives scene loads; false when the app starts.
    static inline bool wasShowStartUI = false;

    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> characterSelectionScreen;
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> scorePanel;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::Text> startBestText;  // "BEST 364" on the start screen; empty before any
    engine::Ref<engine::Text> scoreGainText;  // "+8" over the score after a merge
    engine::Ref<engine::GameObject> newBestMarker;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> menuButtons;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> soundOnBTN;   // shown while "TovaniSound" is 0
    engine::Ref<engine::GameObject> soundOffBTN;  // shown while it is 1
    engine::Ref<engine::GameObject> musicOnBTN;
    engine::Ref<engine::GameObject> musicOffBTN;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> whiteCurtain;
    engine::Ref<engine::GameObject> gameOverOverlay;
    engine::Ref<engine::GameObject> gameOverTitle;
    engine::Ref<engine::Text> finalScoreText;
    engine::Ref<engine::Image> startCharacter;  // the chosen character on the start screen
    engine::Ref<engine::Image> gameCharacter;   // ... and beside the well
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;

    // Handlers.
    void StartGame();
    void RestartGame();
    void pauseFalling();
    void unpauseFalling();
    void HomeBTNGameReset();
    void ToggleSound();
    void ToggleMusic();
    void ShowCharacterSelectionScene();
    void CloseCharacterSelectionScene();
    void ButtonClickSound();

    bool IsPaused() const;
    bool StartScreenShown() const { return startShown_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void HideAll();
    void ShowStartUI();
    void ShowGameUI();
    void ShowGameOverUI();
    void OnStateChanged(GameState2048 next, GameState2048 old);
    void ShowScores();
    void ShowSoundButtons();
    void ShowStartCharacter();
    void Leave();

    bool restarting_ = false;
    bool enteredByRestart_ = false;
    bool startShown_ = false;
    int shownScore_ = -1;
    int shownBest_ = -1;
    float pulse_ = 0;
    float gainLeft_ = 0;
    int listener_ = 0;
    int characterListener_ = 0;
    tovani::kit::InputGate gate_;  // the help panel covers the game
};

}  // namespace _2048FALLING
