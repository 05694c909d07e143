// The Color Blocks screens; see UIManagerBlocks.h.
#include "games/colorblocks/scene/UIManagerBlocks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/ScoreManagerBlocks.h"
#include "games/colorblocks/scene/SoundManagerBlocks.h"
#include "kit/PrefKeys.h"
#include "kit/PrefsStore.h"
#include "kit/SoundSetting.h"

namespace colorblocks {

using namespace engine;

namespace {

// Each overload ignores a reference that isn't set, so the screen methods can list every widget
// without testing it.
void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Switches the object that carries the label, so anything else on that object goes with it.
void Show(const Ref<Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

constexpr float kGameOverScreenDelay = 1.0f;

}  // namespace

// A manager assigned to the component wins over the shared instance. The lookup runs on each call
// and can give null, so callers test the result.
GameManagerBlocks* UIManagerBlocks::Manager() const {
    return gameManager ? gameManager.get() : GameManagerBlocks::Instance();
}

// The callbacks capture this, so their ids are kept for OnDisable to remove exactly these
// listeners; left in place, they would call into a disabled component.
void UIManagerBlocks::OnEnable() {
    if (GameManagerBlocks* gm = Manager()) {
        stateListener_ = gm->GameStateChanged.AddListener(
            [this](GameStateBlocks now, GameStateBlocks old) { OnGameStateChanged(now, old); });
    }
    scoreListener_ =
        ScoreManagerBlocks::ScoreUpdated().AddListener([this](int s) { OnScoreUpdated(s); });
    musicListener_ = Kestrel::RunWideSoundManager::MusicStatusChanged().AddListener(
        [this](bool) { UpdateMusicButtons(); });
}

void UIManagerBlocks::OnDisable() {
    if (GameManagerBlocks* gm = Manager()) {
        gm->GameStateChanged.RemoveListener(stateListener_);
    }
    ScoreManagerBlocks::ScoreUpdated().RemoveListener(scoreListener_);
    Kestrel::RunWideSoundManager::MusicStatusChanged().RemoveListener(musicListener_);
}

void UIManagerBlocks::Start() {
    // Finds the animator on the score label itself when none was assigned.
    if (!scoreAnimator && score) scoreAnimator = score->GetComponent<Animator>();
    if (const ScoreManagerBlocks* s = ScoreManagerBlocks::Instance()) {
        if (bestScore) bestScore->text = std::to_string(s->HighScore());
    }
    UpdateMusicButtons();
    // A restart may already have started the new game.
    const GameManagerBlocks* gm = Manager();
    // The state is read directly because the change to Playing may have come before this component
    // was listening, and OnGameStateChanged would then not run for it.
    if (gm && gm->gameState() == GameStateBlocks::Playing) {
        Reset();
        ShowGameUI();
        return;
    }
    Reset();
    ShowStartUI();
}

void UIManagerBlocks::Update() {
    // Keys: Return plays (and plays again), P pauses and resumes.
    if (Input::GetKeyDown(KeyCode::Return)) {
        // The test is activeInHierarchy because a button can be active itself under a hidden
        // parent, and Return should press only a button that is on screen. The play button goes
        // first, so it wins if both are showing.
        if (playBtn && playBtn->activeInHierarchy()) {
            ButtonClickSound();
            StartGame();
        } else if (restartBtn && restartBtn->activeInHierarchy()) {
            ButtonClickSound();
            RestartGame();
        }
    }
    if (Input::GetKeyDown(KeyCode::P)) {
        // The dialog has to be tested first. OpenPauseDialog leaves pauseBtn active, so with the
        // tests swapped P would never reach ClosePauseDialog.
        if (pauseDialog && pauseDialog->activeSelf()) {
            ButtonClickSound();
            ClosePauseDialog();
        } else if (pauseBtn && pauseBtn->activeInHierarchy()) {
            ButtonClickSound();
            OpenPauseDialog();
        }
    }
    if (const ScoreManagerBlocks* s = ScoreManagerBlocks::Instance()) {
        // Texts change only when the numbers do.
        if (score && s->Score() != shownScore_) {
            // The remembered value starts at -1, so a score of 0 is also written on the first
            // pass.
            shownScore_ = s->Score();
            score->text = std::to_string(shownScore_);
        }
        if (bestScore && s->HighScore() != shownBest_) {
            shownBest_ = s->HighScore();
            bestScore->text = std::to_string(shownBest_);
        }
    }
    const GameManagerBlocks* gm = Manager();
    // The notice follows the manager's flag by polling, and without a manager it is hidden.
    const bool notice = gm && gm->NoMoreMovesGO;
    if (NoMoreMovesBlockUI && NoMoreMovesBlockUI->activeSelf() != notice) {
        NoMoreMovesBlockUI->SetActive(notice);
    }
    // For the setting Other neither button is touched, so both keep the state they had.
    if (const tovani::kit::SoundSetting sound = tovani::kit::ReadSoundSetting();
        sound != tovani::kit::SoundSetting::Other) {
        const bool on = sound == tovani::kit::SoundSetting::On;
        if (soundOnBtn && soundOnBtn->activeSelf() != on) soundOnBtn->SetActive(on);
        // The two buttons are opposites, so this one is wrong exactly when its state equals on:
        // with sound on and this button active, the test holds and it is hidden.
        if (soundOffBtn && soundOffBtn->activeSelf() == on) soundOffBtn->SetActive(!on);
    }
}

// Only two states change the screen here; for others the current screen stays as it is.
void UIManagerBlocks::OnGameStateChanged(GameStateBlocks now, GameStateBlocks) {
    if (now == GameStateBlocks::GameOver) {
        // The pause dialog never stays over the result (an end of the game
        // asked for from the pause dialog).
        Show(pauseDialog, false);
        // The call runs after the delay, so it holds a reference and tests it then, instead of
        // relying on a bare this.
        Ref<UIManagerBlocks> self = this;
        Invoke(
            [self] {
                if (self) self->ShowGameOverUI();
            },
            kGameOverScreenDelay);
    } else if (now == GameStateBlocks::Playing) {
        ShowGameUI();
    }
}

// Plays the animation only. The number is ignored because Update writes the label from the score
// manager.
void UIManagerBlocks::OnScoreUpdated(int) {
    if (scoreAnimator) scoreAnimator->Play("NewScore");
}

// ---------------------------------------------------------------- screens

void UIManagerBlocks::Reset() {
    Show(mainCanvas, true);
    // The list holds the addresses of the members, so the loop works on the references themselves.
    // The score is a Text and needs the other overload, which is why it is hidden separately.
    for (auto* g : {&backGround, &header, &title, &gameOverTitle, &pauseBtn, &newBestScore,
                    &playBtn, &menuButtons, &pauseDialog, &settingsUI}) {
        Show(*g, false);
    }
    Show(score, false);
}

void UIManagerBlocks::ShowStartUI() {
    for (auto* g : {&backGround, &header, &title, &playBtn}) Show(*g, true);
    // The restart button is hidden here because Reset doesn't touch it; left showing after a game,
    // it would sit on the start screen.
    for (auto* g : {&settingsUI, &restartBtn, &menuButtons, &pauseDialog}) Show(*g, false);
}

void UIManagerBlocks::ShowGameUI() {
    Show(pauseBtn, true);
    Show(header, true);
    Show(score, true);
    for (auto* g : {&backGround, &title, &playBtn, &menuButtons, &pauseDialog}) Show(*g, false);
}

void UIManagerBlocks::ShowGameOverUI() {
    for (auto* g : {&backGround, &header, &gameOverTitle, &restartBtn}) Show(*g, true);
    Show(score, true);
    const ScoreManagerBlocks* s = ScoreManagerBlocks::Instance();
    // Without a score manager the new-best badge is hidden and the result label keeps its old
    // text.
    Show(newBestScore, s && s->HasNewHighScore());
    if (gameOverScore && s) gameOverScore->text = std::to_string(s->Score());
    // Hiding playBtn lets Return in Update reach the restart branch, and hiding pauseBtn leaves P
    // with nothing to open.
    for (auto* g : {&title, &pauseBtn, &playBtn, &menuButtons, &settingsUI}) Show(*g, false);
}

// ---------------------------------------------------------------- buttons

void UIManagerBlocks::StartGame() {
    GameManagerBlocks* gm = Manager();
    if (!gm) return;
    // During a running game this only brings the start screen up and leaves the manager alone.
    // Otherwise no screen is switched here: ShowGameUI follows when the manager reports Playing.
    if (gm->gameState() == GameStateBlocks::Playing) {
        ShowStartUI();
    } else {
        gm->StartGame();
    }
}

void UIManagerBlocks::EndGame() {
    // The result screen isn't opened here; it follows from the change to GameOver, after the
    // delay.
    if (GameManagerBlocks* gm = Manager()) gm->GameOver();
}

void UIManagerBlocks::RestartGame() {
    if (GameManagerBlocks* gm = Manager()) gm->RestartGame(0.2f);
}

void UIManagerBlocks::BackToMainMenu() {
    if (GameManagerBlocks* gm = Manager()) gm->Wait2GameOver();
    // With the dialog and the pause button both hidden, P does nothing while the game is ending.
    Show(pauseDialog, false);
    Show(pauseBtn, false);
}

void UIManagerBlocks::OpenPauseDialog() {
    GameManagerBlocks* gm = Manager();
    // Only a running game pauses (not one whose end is already on its way).
    if (!gm || gm->gameState() != GameStateBlocks::Playing || gm->gameOverSequenceStarted()) return;
    Show(pauseDialog, true);
    gm->PauseGame();
}

void UIManagerBlocks::ClosePauseDialog() {
    // The dialog closes even without a manager, so it can't stay stuck on screen.
    Show(pauseDialog, false);
    if (GameManagerBlocks* gm = Manager()) gm->UnPauseGame();
}

void UIManagerBlocks::ToggleSound() {
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) sm->ToggleMute();
}

void UIManagerBlocks::ToggleMusic() {
    SoundManagerBlocks* sm = SoundManagerBlocks::Instance();
    if (!sm) return;
    sm->ToggleMusic();
    // Music switched on in a game that started silent starts now.
    const GameManagerBlocks* gm = Manager();
    // All three must hold: music is now on, none is loaded as playing or paused, and a game is
    // running. Switching music on at the start screen therefore starts nothing here.
    if (!sm->IsMusicOff() && sm->musicState == Kestrel::PlayingState::Stopped && gm &&
        gm->gameState() == GameStateBlocks::Playing) {
        sm->PlayMusic(sm->background, true);
    }
}

void UIManagerBlocks::ButtonClickSound() {
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) sm->PlaySound(sm->button, true, 1);
}

void UIManagerBlocks::UpdateMusicButtons() {
    const SoundManagerBlocks* sm = SoundManagerBlocks::Instance();
    // Without a sound manager the stored preference decides. Its default is 1, so music counts as
    // on until a 0 has been stored.
    const bool off = sm ? sm->IsMusicOff()
                        : tovani::kit::StatsStore().GetInt(tovani::keys::kMusicPreference, 1) == 0;
    Show(musicOffBtn, off);
    Show(musicOnBtn, !off);
}

void UIManagerBlocks::GoHome() {
    Reset();
    ShowStartUI();
}

void UIManagerBlocks::ShowCharacterSelectionScene() {
    const GameManagerBlocks* gm = Manager();
    // With a manager present the carousel opens only in the Prepare state, so it can't cover a
    // running game.
    if (gm && gm->gameState() != GameStateBlocks::Prepare) return;
    Reset();
    Show(header, true);
    Show(characterSelectionUI, true);
    Show(characterScroller, true);
}

void UIManagerBlocks::CloseCharacterSelectionScene() {
    // Reset doesn't cover these two objects, so they are hidden here before GoHome rebuilds the
    // start screen.
    Show(characterSelectionUI, false);
    Show(characterScroller, false);
    GoHome();
}

}  // namespace colorblocks
