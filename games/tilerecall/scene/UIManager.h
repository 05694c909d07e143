// UIManager: the screens of tile recall. The start screen (title and TAP TO
// START), the play screen (score, tiles still to find, the grid) and the
// result screen with its ring: the score's share of `maxScore` counts up
// over a second over the best score's share, then "NEW BEST!" or
// "GAME OVER" and the restart button. The settings card holds the sound and
// music switches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "games/tilerecall/scene/RecallGame.h"

namespace tilerecall {

class UIManager : public engine::Component {
  public:
    engine::Ref<engine::GameObject> header, title, tapToStart, menuButtons, settingsUI, HelpButton;
    engine::Ref<engine::GameObject> gamePlay, mouseCheck, reStartBtn;
    engine::Ref<engine::Text> score, bestScore, scoreTextWhenGameOver, gameOverText, bestScoreText,
        countText;
    engine::Ref<engine::GameObject> bestText;
    engine::Ref<engine::GameObject> scoreCirlces;
    engine::Ref<engine::Image> scoreCircleImage, scoreCircleImageMaxValue, scoreBestCircleImage;
    engine::Ref<engine::GameObject> soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
    engine::Ref<engine::GameObject> PatternSoundOnButton, PatternSoundOffButton;
    engine::Ref<CheckHit> checkHit;

    // Buttons.
    void StartGame();
    void EndGame();
    void RestartGame();
    void ToggleSound();
    void ToggleMusic();
    void SoundButtonONFooterMenu();
    void SoundButtonOFFFooterMenu();
    void ShowSettingsUI();
    void HideSettingsUI();
    void ShowCharacterSelectionScene();
    void ButtonClickSound();
    void BackToMenu();

    bool resultShown() const { return resultDone_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Reset();
    void ShowSoundState();
    void ShowStartUI();
    void ShowGameUI();
    void OnGameStateChanged(GameState now, GameState old);
    void OnScoreUpdated(int value);
    engine::Routine ShowResult(float delay);
    void SetNumber(const engine::Ref<engine::Text>& label, int value, int& shown);

    int stateListener_ = -1;
    int scoreListener_ = -1;
    int shownScore_ = -1, shownOverScore_ = -1, shownBest_ = -1, shownBestBig_ = -1,
        shownCount_ = -1;
    bool counting_ = false;  // the result count-up owns scoreTextWhenGameOver
    bool resultDone_ = false;
    engine::RoutineHandle pop_;
};

}  // namespace tilerecall
