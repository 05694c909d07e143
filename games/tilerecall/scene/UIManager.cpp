/*
 * Chooses which of the scene's objects are visible and keeps their numbers up to date. Screen
 * changes are pushed: a change of game state either shows the play screen or starts the
 * `ShowResult` coroutine. Numbers and sound icons are polled in `Update`, which is cheap because
 * `On` and `SetNumber` write only when something differs. Two flags tie the result screen to the
 * rest: `counting_` keeps `Update` off the number while it counts up, and `resultDone_` blocks a
 * restart until the result is complete.
 */
#include "games/tilerecall/scene/UIManager.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/tilerecall/scene/Kestrel.h"
#include "kit/BackToStartMenu.h"

namespace tilerecall {

using namespace engine;

namespace {

// Ignores an empty reference, so a scene may leave a field unset. It compares the object's own
// flag, not whether its parents are visible: a label can be on and still unseen inside a hidden
// header.
void On(const Ref<GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void On(const Ref<Text>& t, bool on) {
    if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}
void On(const Ref<Image>& i, bool on) {
    if (i && i->gameObject()->activeSelf() != on) i->gameObject()->SetActive(on);
}

void PlayButtonSound() {
    if (!Kestrel::SoundManager::IsInstance()) return;
    Kestrel::SoundManager* sm = Kestrel::SoundManager::Instance();
    sm->PlaySound(sm->button);
}

// The score label's "NewScore" animation: a short pop.
Routine Pop(Transform* t) {
    float elapsed = 0;
    while (elapsed < 0.2f) {
        elapsed += Time::deltaTime();
        // The clamp matters on the last frame. At 0.1 s the scale peaks at 1.25, but an unclamped
        // 0.25 s would give sin(1.25 pi), about -0.71, and shrink the label to about 0.82 for a
        // frame.
        const float k = std::min(1.f, elapsed / 0.2f);
        const float s = 1.f + 0.25f * std::sin(k * 3.14159265f);
        t->SetLocalScale({s, s, 1});
        co_await NextFrame{};
    }
    t->SetLocalScale({1, 1, 1});
}

}  // namespace

void UIManager::OnEnable() {
    // The listeners keep a `Ref` and look the component up at each call, so an event that arrives
    // after it is gone does nothing.
    Ref<UIManager> self = this;
    stateListener_ =
        GameManager::GameStateChanged.AddListener([self](GameState now, GameState old) {
            if (UIManager* u = self.get()) u->OnGameStateChanged(now, old);
        });
    scoreListener_ = Kestrel::ScoreManager::ScoreUpdated.AddListener([self](int v) {
        if (UIManager* u = self.get()) u->OnScoreUpdated(v);
    });
}

void UIManager::OnDisable() {
    // The state event is class-wide and outlives the scene. Without this removal, enabling the
    // component again would add a second listener and each change would be handled twice.
    GameManager::GameStateChanged.RemoveListener(stateListener_);
    Kestrel::ScoreManager::ScoreUpdated.RemoveListener(scoreListener_);
}

void UIManager::Start() {
    if (scoreCircleImage) scoreCircleImage->fillAmount = 0;
    if (scoreCircleImageMaxValue) scoreCircleImageMaxValue->fillAmount = 1;
    // Hides the parts first, so that the screen chosen next mostly has to turn on what it needs.
    // `gamePlay`, `mouseCheck` and `HelpButton` are not touched by `Reset`; both screens set those
    // themselves.
    Reset();
    if (const GameManager* gm = GameManager::Instance();
        gm && gm->gameState() == GameState::Playing)
        ShowGameUI();  // a restart goes straight to play
    else
        ShowStartUI();
    ShowSoundState();
}

// Both sound controls, the top bar's icon and the settings switch, show the
// manager's real state, however it was last changed.
void UIManager::ShowSoundState() {
    if (!Kestrel::SoundManager::IsInstance()) return;
    const Kestrel::SoundManager* sound = Kestrel::SoundManager::Instance();
    const bool muted = sound->IsMuted();
    On(PatternSoundOnButton, !muted);
    On(PatternSoundOffButton, muted);
    On(soundOnBtn, !muted);
    On(soundOffBtn, muted);
    const bool musicOff = sound->IsMusicOff();
    On(musicOffBtn, musicOff);
    On(musicOnBtn, !musicOff);
}

void UIManager::Reset() {
    On(scoreCircleImage, false);
    On(scoreBestCircleImage, false);
    On(bestScoreText, false);
    On(header, false);
    On(title, false);
    On(score, false);
    On(tapToStart, false);
    On(menuButtons, false);
    On(scoreTextWhenGameOver, false);
    On(countText, false);
    On(scoreCirlces, false);
    On(reStartBtn, false);
    On(settingsUI, false);
    On(gameOverText, false);
    On(bestText, false);
}

void UIManager::ShowStartUI() {
    On(header, true);
    On(HelpButton, true);
    On(title, true);
    On(tapToStart, true);
    On(menuButtons, true);
    On(settingsUI, false);
    On(gamePlay, false);
    On(mouseCheck, false);
    On(reStartBtn, false);
    On(scoreTextWhenGameOver, false);
}

void UIManager::ShowGameUI() {
    On(header, true);
    On(gamePlay, true);
    On(mouseCheck, true);
    On(score, true);
    On(menuButtons, true);
    const GameManager* gm = GameManager::Instance();
    On(countText, gm && gm->showRemainedTilesCount);
    On(title, false);
    On(HelpButton, false);
    On(tapToStart, false);
    On(scoreTextWhenGameOver, false);
    On(reStartBtn, false);
}

void UIManager::OnGameStateChanged(GameState now, GameState) {
    // The one-second delay leaves the board in view before the result replaces it.
    if (now == GameState::GameOver) StartCoroutine(ShowResult(1.f));
    if (now == GameState::Playing) ShowGameUI();
}

void UIManager::OnScoreUpdated(int) {
    if (!score) return;
    // Scores can arrive faster than the 0.2 s pop. Stopping the old one keeps two coroutines from
    // setting the same scale; the new one ends at 1 wherever the old one stopped.
    if (pop_) StopCoroutine(pop_);
    pop_ = StartCoroutine(Pop(score->transform()));
}

Routine UIManager::ShowResult(float delay) {
    co_await WaitForSeconds{delay};
    // The list holds pointers to fields of one type, `Ref<GameObject>`. The score and the count
    // are `Text` references, so they are hidden separately below.
    for (auto* g : {&header, &gamePlay, &mouseCheck, &title, &tapToStart, &settingsUI})
        On(*g, false);
    On(score, false);
    On(countText, false);
    On(scoreTextWhenGameOver, true);
    On(scoreCirlces, true);
    On(scoreCircleImage, true);
    On(scoreCircleImageMaxValue, true);
    On(scoreBestCircleImage, true);

    const Kestrel::ScoreManager& sm = Kestrel::ScoreManager::Instance();
    const GameManager* gm = GameManager::Instance();
    const int maxScore = gm ? gm->maxScore : 100;
    // Left unclamped so that ring and number run on the same clock: with 150 of 100, `s` is 1.5
    // and the ring is full once `t` reaches about 0.67, while the number goes on to 150. A maximum
    // of zero or less divides by 1.
    const float s =
        static_cast<float>(sm.Score()) / static_cast<float>(maxScore > 0 ? maxScore : 1);
    const float b = Kestrel::RingFill(sm.HighScore(), maxScore);
    if (scoreBestCircleImage) scoreBestCircleImage->fillAmount = b;

    // `Update` has already been writing the final score into this label while it was hidden. The
    // flag stops that, and as there is no wait between showing the label and the first counted
    // value, the final number does not flash up first.
    counting_ = true;
    float elapsed = 0;
    while (elapsed < 1.f) {
        elapsed += Time::deltaTime();
        const float t = Kestrel::CountUp(elapsed);
        if (scoreCircleImage) scoreCircleImage->fillAmount = std::min(1.f, s * t);
        SetNumber(scoreTextWhenGameOver,
                  static_cast<int>(std::lround(t * static_cast<float>(sm.Score()))),
                  shownOverScore_);
        co_await NextFrame{};
    }
    // From here `Update` writes the exact score, whatever the last step of the count rounded to.
    counting_ = false;

    if (sm.HasNewHighScore()) {
        if (gameOverText) gameOverText->text = "NEW BEST!";
        if (Kestrel::SoundManager::IsInstance()) {
            Kestrel::SoundManager* sound = Kestrel::SoundManager::Instance();
            sound->PlaySound(sound->newBest);
        }
    } else if (gameOverText) {
        gameOverText->text = "GAME OVER";
    }
    On(gameOverText, true);
    if (gameOverText) StartCoroutine(Pop(gameOverText->transform()));  // "NewHighScoreAnim"
    On(bestText, true);
    On(bestScoreText, true);
    On(reStartBtn, true);
    On(menuButtons, true);
    // Set last, so neither the button nor the keys can restart during the delay or the count.
    resultDone_ = true;
}

// `shown` is the caller's memory of what the label displays, one per label. Text written to a
// label by another route leaves it stale: if it holds 5, a later 5 is skipped and the other text
// stays.
void UIManager::SetNumber(const Ref<Text>& label, int value, int& shown) {
    if (!label || value == shown) return;
    shown = value;
    label->text = std::to_string(value);
}

void UIManager::Update() {
    const Kestrel::ScoreManager& sm = Kestrel::ScoreManager::Instance();
    SetNumber(score, sm.Score(), shownScore_);
    if (!counting_) SetNumber(scoreTextWhenGameOver, sm.Score(), shownOverScore_);
    SetNumber(bestScoreText, sm.HighScore(), shownBestBig_);
    SetNumber(bestScore, sm.HighScore(), shownBest_);
    if (checkHit) {
        SetNumber(countText, checkHit->TilesToFind(), shownCount_);
        const GameManager* gm = GameManager::Instance();
        const bool playing = gm && gm->gameState() == GameState::Playing;
        On(countText, playing && checkHit->countVisible);
    }
    // The settings switches only toggle the manager and do not refresh anything, so this poll is
    // what makes them change.
    ShowSoundState();
    // Keys: Space or Return starts a game and plays again after the result.
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) {
        const GameManager* gm = GameManager::Instance();
        // The gate keeps these keys from acting while the help is open. During play neither branch
        // applies, because `resultDone_` is still false, which leaves Space and Return to the
        // grid.
        if (gm && gm->gate().Open()) {
            if (gm->gameState() == GameState::Prepare)
                StartGame();
            else if (resultDone_)
                RestartGame();
        }
    }
}

void UIManager::StartGame() {
    GameManager* gm = GameManager::Instance();
    // Checked again here because the start button calls this directly, without the key test in
    // `Update`.
    if (!gm || !gm->gate().Open()) return;
    gm->StartGame();
    On(HelpButton, false);
}

void UIManager::EndGame() {
    if (GameManager* gm = GameManager::Instance()) gm->GameOver();
    On(HelpButton, false);
}

void UIManager::RestartGame() {
    if (!resultDone_) return;
    resultDone_ = false;  // one reload, however often it is pressed
    if (GameManager* gm = GameManager::Instance()) gm->RestartGame(0.2f);
    On(HelpButton, false);
}

void UIManager::ToggleSound() {
    if (Kestrel::SoundManager::IsInstance()) Kestrel::SoundManager::Instance()->ToggleMute();
}

void UIManager::ToggleMusic() {
    if (Kestrel::SoundManager::IsInstance()) Kestrel::SoundManager::Instance()->ToggleMusic();
}

// The top bar's "on" icon turns the sound off and its "off" icon turns it
// on: each says what it does from the real state, so a change made in
// SETTINGS in between is never undone by a press.
void UIManager::SoundButtonONFooterMenu() {
    if (Kestrel::SoundManager::IsInstance()) Kestrel::SoundManager::Instance()->SetMute(true);
    ShowSoundState();
}

void UIManager::SoundButtonOFFFooterMenu() {
    if (Kestrel::SoundManager::IsInstance()) Kestrel::SoundManager::Instance()->SetMute(false);
    ShowSoundState();
}

void UIManager::ShowSettingsUI() {
    // Only the panel changes; the game state is left alone. If a game ends with the card open,
    // `ShowResult` closes it.
    On(settingsUI, true);
}

void UIManager::HideSettingsUI() {
    On(settingsUI, false);
}

void UIManager::ShowCharacterSelectionScene() {
    SceneManager::LoadScene("CharacterSelection");
}

void UIManager::ButtonClickSound() {
    PlayButtonSound();
}

void UIManager::BackToMenu() {
    tovani::LoadStartMenu();
}

}  // namespace tilerecall
