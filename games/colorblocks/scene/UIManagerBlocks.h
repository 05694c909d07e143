// UIManagerBlocks: the screens of Color Blocks (start, game, game over, the
// pause dialog) and their buttons, the score labels, the no-more-moves
// notice and the sound and music switches.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "games/colorblocks/rules/GameStateBlocks.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"

namespace colorblocks {

class GameManagerBlocks;

class UIManagerBlocks : public engine::Component {
  public:
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> gameOverTitle;
    engine::Ref<engine::GameObject> NoMoreMovesBlockUI;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> bestScore;
    engine::Ref<engine::GameObject> newBestScore;
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::GameObject> restartBtn;
    engine::Ref<engine::GameObject> menuButtons;
    engine::Ref<engine::GameObject> settingsUI;
    engine::Ref<engine::GameObject> soundOnBtn;
    engine::Ref<engine::GameObject> soundOffBtn;
    engine::Ref<engine::GameObject> musicOnBtn;
    engine::Ref<engine::GameObject> musicOffBtn;
    engine::Ref<engine::GameObject> pauseDialog;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::GameObject> backGround;
    engine::Ref<engine::Animator> scoreAnimator;
    engine::Ref<engine::Text> gameOverScore;  // the score again, on the result card
    engine::Ref<GameManagerBlocks> gameManager;
    // The skin carousel's screen, opened from the start screen.
    engine::Ref<engine::GameObject> characterSelectionUI;
    engine::Ref<engine::GameObject> characterScroller;  // the carousel's world object

    // Buttons.
    void StartGame();
    void EndGame();
    void RestartGame();
    void BackToMainMenu();
    void OpenPauseDialog();
    void ClosePauseDialog();
    void ToggleSound();
    void ToggleMusic();
    void ButtonClickSound();
    void UpdateMusicButtons();
    void GoHome();
    void ShowCharacterSelectionScene();
    void CloseCharacterSelectionScene();

    // Screens.
    void Reset();
    void ShowStartUI();
    void ShowGameUI();
    void ShowGameOverUI();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void OnGameStateChanged(GameStateBlocks now, GameStateBlocks old);
    void OnScoreUpdated(int newScore);
    GameManagerBlocks* Manager() const;
    int stateListener_ = 0;
    int scoreListener_ = 0;
    int musicListener_ = 0;
    int shownScore_ = -1;
    int shownBest_ = -1;
};

}  // namespace colorblocks
