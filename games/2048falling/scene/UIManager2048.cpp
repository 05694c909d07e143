// The screens of falling 2048; see UIManager2048.h.
#include "games/2048falling/scene/UIManager2048.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/2048falling/scene/Character2048.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"
#include "kit/BackToStartMenu.h"
#include "kit/KeyCursor.h"
#include "kit/SoundSetting.h"

namespace _2048FALLING {

using namespace engine;

namespace {
// Shows and hides the game's screens as its state changes, and turns buttons and keys into starts,
// pauses, restarts and exits. Start subscribes to the state event and sets up the first screen;
// OnStateChanged then leads through the curtain to the game and, after a delay, to the game-over
// screen. The time scale ties these together: the start screen and a pause hold it at 0, and
// LateUpdate enforces that. Scores and switch buttons are refreshed every frame rather than by
// events.
void SetActive(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void UIManager2048::Awake() {
    // Read before the game-state component clears it when the scene starts.
    enteredByRestart_ = GameManager2048::isRestart;
}

void UIManager2048::Start() {
    gate_.Cover(tutorial);
    if (GameManager2048* game = GameManager2048::Instance()) {
        listener_ = game->GameStateChanged.AddListener(
            [this](GameState2048 next, GameState2048 old) { OnStateChanged(next, old); });
        // The game may already be on its way (a restart starts it at once).
    }
    // Entering the game brings the sound in line with the app's switch; a
    // restart is the same visit and keeps the switches as they are.
    SoundManager2048* sound = SoundManager2048::Ensure();
    // Aligning again on a restart would silence music the player had turned on during this visit
    // while the app's switch was off.
    if (sound && !enteredByRestart_) sound->AlignWithTovaniSound();
    if (auto* chars = FindObjectOfType<CharacterManager2048>(true))
        characterListener_ =
            chars->CharacterChanged.AddListener([this](int) { ShowStartCharacter(); });
    // Gives a known starting point: ShowStartUI does not touch the score panel, the new-best
    // marker or the character screen, so they would keep whatever state the scene gave them.
    HideAll();
    // A scene entered any other way than by a restart shows the start screen,
    // so the game can always be started.
    if (!wasShowStartUI || !enteredByRestart_) {
        ShowStartUI();
        wasShowStartUI = true;
    }
    ShowStartCharacter();
    ShowScores();
    ShowSoundButtons();
}

void UIManager2048::OnDestroy() {
    // The listener captures this, so it has to go before a later state change can call into a
    // destroyed object.
    if (GameManager2048* game = GameManager2048::Instance())
        game->GameStateChanged.RemoveListener(listener_);
}

void UIManager2048::HideAll() {
    SetActive(mainCanvas, true);
    SetActive(characterSelectionScreen, false);
    SetActive(header, false);
    SetActive(title, false);
    SetActive(scorePanel, false);
    SetActive(newBestMarker, false);
    SetActive(playButton, false);
    SetActive(gameOverOverlay, false);
    SetActive(gameOverTitle, false);
    SetActive(menuButtons, false);
    SetActive(whiteCurtain, false);
    SetActive(settingsPanel, false);
    SetActive(pausePanel, false);
    SetActive(restartButton, false);
}

void UIManager2048::ShowStartUI() {
    SetActive(settingsPanel, false);
    SetActive(pausePanel, false);
    SetActive(header, true);
    SetActive(title, true);
    SetActive(playButton, true);
    SetActive(gameOverOverlay, true);
    SetActive(menuButtons, true);
    SetActive(restartButton, false);
    SetActive(gameOverTitle, false);
    SetActive(whiteCurtain, false);
    // Marks the clock as held by the start screen. LateUpdate keeps forcing the scale to 0 until
    // this is cleared.
    startShown_ = true;
    Time::SetTimeScale(0);
}

void UIManager2048::ShowGameUI() {
    SetActive(whiteCurtain, false);
    SetActive(pausePanel, false);
    SetActive(header, true);
    SetActive(scorePanel, true);
    SetActive(title, false);
    SetActive(playButton, false);
    SetActive(gameOverOverlay, false);
    SetActive(menuButtons, false);
}

void UIManager2048::ShowGameOverUI() {
    SetActive(header, true);
    SetActive(scorePanel, true);
    SetActive(gameOverOverlay, true);
    SetActive(gameOverTitle, true);
    SetActive(restartButton, true);
    SetActive(menuButtons, true);
    SetActive(title, false);
    SetActive(pausePanel, false);
    SetActive(playButton, false);
    SetActive(settingsPanel, false);
    const ScoreManager2048* score = ScoreManager2048::Instance();
    // The marker is set both ways, so one left from an earlier display goes away when the score is
    // no record.
    SetActive(newBestMarker, score && score->HasNewHighScore());
    if (finalScoreText) finalScoreText->text = std::to_string(score ? score->Score() : 0);
}

void UIManager2048::OnStateChanged(GameState2048 next, GameState2048 old) {
    if (next == GameState2048::Playing && old == GameState2048::Prepare) {
        // Repeats what StartGame does, because a restart can reach Playing without going through
        // that method. Left set, it would make LateUpdate stop the clock again.
        startShown_ = false;
        SetActive(whiteCurtain, true);
        SetActive(gameOverOverlay, false);
        SetActive(playButton, false);
        SetActive(menuButtons, false);
        SetActive(title, false);
        // The menus are already hidden behind the curtain; ShowGameUI lifts it and brings in the
        // score panel.
        Invoke([this] { ShowGameUI(); }, kCurtainSeconds);
    } else if (next == GameState2048::GameOver) {
        // Closing the panel also ends the pause as IsPaused sees it, so LateUpdate does not stop
        // the clock during the delay.
        SetActive(pausePanel, false);
        Invoke([this] { ShowGameOverUI(); }, kGameOverDelay);
    }
}

bool UIManager2048::IsPaused() const {
    // The panel itself is the pause state; there is no separate flag. Showing or hiding it
    // anywhere therefore pauses or resumes as far as LateUpdate and the keys are concerned.
    return pausePanel && pausePanel->activeSelf();
}

void UIManager2048::StartGame() {
    GameManager2048* game = GameManager2048::Instance();
    // Button and key both arrive here, so a second press after the game has left Prepare, or one
    // while the gate is closed, does nothing.
    if (!game || game->state() != GameState2048::Prepare || !gate_.Open()) return;
    ButtonClickSound();
    startShown_ = false;
    game->StartGame();
}

void UIManager2048::RestartGame() {
    // A repeated press during the delay would queue a second load. The flag also blocks
    // pauseFalling and the clock hold in LateUpdate, either of which could stall the reload.
    if (restarting_) return;
    restarting_ = true;
    ButtonClickSound();
    // Set before the load, so that the next scene's Awake finds it.
    GameManager2048::isRestart = true;
    SetActive(pausePanel, false);
    // The reload waits on game time, which a pause has stopped.
    Time::SetTimeScale(1);
    Invoke([] { SceneManager::LoadScene(kSceneName); }, kRestartDelay);
}

void UIManager2048::pauseFalling() {
    GameManager2048* game = GameManager2048::Instance();
    if (!game || game->state() != GameState2048::Playing || IsPaused() || restarting_) return;
    ButtonClickSound();
    Time::SetTimeScale(0);
    SetActive(pausePanel, true);
}

void UIManager2048::unpauseFalling() {
    if (!IsPaused()) return;
    ButtonClickSound();
    // Hidden before the clock restarts; with the panel still active LateUpdate would set the scale
    // back to 0.
    SetActive(pausePanel, false);
    Time::SetTimeScale(1);
}

void UIManager2048::Leave() {
    wasShowStartUI = false;
    // The sound object survives scene loads, so its music would play on in the start menu.
    if (SoundManager2048* s = SoundManager2048::Instance()) s->StopMusic();
    tovani::LoadStartMenu();
}

void UIManager2048::HomeBTNGameReset() {
    ButtonClickSound();
    // The start menu's own clock runs on real time; a game opened from it
    // starts with the clock running again.
    Time::SetTimeScale(1);
    Leave();
}

void UIManager2048::ToggleSound() {
    SoundManager2048* s = SoundManager2048::Instance();
    if (!s) return;
    s->ToggleSound();
    ButtonClickSound();  // heard only when the effects are now on
    ShowSoundButtons();
}

void UIManager2048::ToggleMusic() {
    SoundManager2048* s = SoundManager2048::Instance();
    if (!s) return;
    s->ToggleMusic();
    ButtonClickSound();
    ShowSoundButtons();
}

void UIManager2048::ShowCharacterSelectionScene() {
    ButtonClickSound();
    SetActive(mainCanvas, false);
    SetActive(characterSelectionScreen, true);
}

void UIManager2048::CloseCharacterSelectionScene() {
    ButtonClickSound();
    SetActive(characterSelectionScreen, false);
    SetActive(mainCanvas, true);
    // Picks up the current character index for the portraits on the main canvas.
    ShowStartCharacter();
}

void UIManager2048::ButtonClickSound() {
    if (SoundManager2048* s = SoundManager2048::Instance()) s->ButtonClickSound();
}

void UIManager2048::ShowStartCharacter() {
    auto* chars = FindObjectOfType<CharacterManager2048>(true);
    if (!chars) return;
    const auto& designs = FallingCharacters();
    const int i = chars->currentCharacterIndex;
    // An index outside the list leaves both portraits as they are.
    if (i < 0 || i >= static_cast<int>(designs.size())) return;
    const SpritePtr sprite = CharacterSprite(designs[static_cast<size_t>(i)]);
    if (startCharacter) startCharacter->sprite = sprite;
    if (gameCharacter) gameCharacter->sprite = sprite;
}

void UIManager2048::ShowScores() {
    const ScoreManager2048* score = ScoreManager2048::Instance();
    const int s = score ? score->Score() : 0;
    const int best = score ? score->HighScore() : 0;
    if (s != shownScore_) {
        // Going from 12 to 20 shows "+8" and starts the pulse. The first display, with a negative
        // shownScore_, and a drop back to 0 change the number without either effect.
        if (shownScore_ >= 0 && s > shownScore_) {
            pulse_ = kScorePulseSeconds;  // "NewScore"
            gainLeft_ = kGainSeconds;
            if (scoreGainText) scoreGainText->text = "+" + std::to_string(s - shownScore_);
        }
        shownScore_ = s;
        if (scoreText) scoreText->text = std::to_string(s);
    }
    if (best != shownBest_) {
        shownBest_ = best;
        if (bestScoreText) bestScoreText->text = std::to_string(best);
        if (startBestText) startBestText->text = best > 0 ? "BEST " + std::to_string(best) : "";
    }
    if (scoreGainText) {
        // Rises a little and fades out, on real time.
        if (gainLeft_ > 0) gainLeft_ -= Time::unscaledDeltaTime();
        const float t = gainLeft_ > 0 ? gainLeft_ / kGainSeconds : 0;  // 1 → 0
        Color c = scoreGainText->color;
        // Stays opaque for the first half, then fades: t = 0.5 gives alpha 1 at height 0, t = 0.25
        // gives 0.5 at height 6, and t = 0 gives 0 at height 12.
        c.a = std::min(1.f, 2 * t);
        scoreGainText->color = c;
        scoreGainText->transform()->anchoredPosition = {-18, -12 + 24 * (1 - t)};
    }
    if (pulse_ > 0 && scoreText) {
        pulse_ -= Time::unscaledDeltaTime();
        const float t = pulse_ > 0 ? pulse_ / kScorePulseSeconds : 0;
        // Shrinks from 1.12 to exactly 1, since t is clamped at 0 on the last step. Real time lets
        // it finish during a pause.
        const float k = 1 + 0.12f * t;
        scoreText->transform()->SetLocalScale({k, k, 1});
    }
}

void UIManager2048::ShowSoundButtons() {
    // A stored value that is neither on nor off leaves the two effect buttons unchanged.
    if (const tovani::kit::SoundSetting sound = tovani::kit::ReadSoundSetting();
        sound != tovani::kit::SoundSetting::Other) {
        SetActive(soundOnBTN, sound == tovani::kit::SoundSetting::On);
        SetActive(soundOffBTN, sound == tovani::kit::SoundSetting::Off);
    }
    const SoundManager2048* s = SoundManager2048::Instance();
    // Asks the manager rather than the stored preference, so a visit with silenced music shows the
    // off button even when the preference is on.
    const bool music = s && s->IsMusicOn();
    SetActive(musicOnBTN, music);
    SetActive(musicOffBTN, !music);
}

void UIManager2048::Update() {
    // Checked before the gate and the character screen, so leaving works from either.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Leave();
        return;
    }
    GameManager2048* game = GameManager2048::Instance();
    if (!game || !gate_.Open()) return;
    const bool characters = characterSelectionScreen && characterSelectionScreen->activeSelf();
    // Keeps the confirm and pause keys from acting on the game behind the character screen.
    if (characters) return;
    // A panel with the focus (pause, game over) answers its own keys.
    const bool confirm =
        (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) &&
        tovani::kit::KeysFreeForGame();
    if (confirm && game->state() == GameState2048::Prepare) StartGame();
    // The state turns to GameOver before its screen appears, so the button check holds the key
    // back until the player can see the restart option.
    if (confirm && game->state() == GameState2048::GameOver && restartButton &&
        restartButton->activeInHierarchy())
        RestartGame();
    if (Input::GetKeyDown(KeyCode::P)) {
        if (IsPaused()) {
            unpauseFalling();
        } else {
            pauseFalling();
        }
    }
}

void UIManager2048::LateUpdate() {
    // After the board's Update, so the texts show this frame's score.
    ShowScores();
    ShowSoundButtons();
    // The clock is left alone while the gate is closed, and during a restart because the pending
    // load needs it running.
    if (!gate_.Open() || restarting_) return;
    // Catches any other code that starts the clock while the start screen or pause panel is up.
    if ((startShown_ || IsPaused()) && Time::timeScale() != 0) Time::SetTimeScale(0);
}

}  // namespace _2048FALLING
