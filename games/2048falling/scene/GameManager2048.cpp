// Game states of falling 2048; see GameManager2048.h.
#include "games/2048falling/scene/GameManager2048.h"

#include "engine/core/Time.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"

namespace _2048FALLING {

using namespace engine;

namespace {
// Holds one current state and announces each change to a different one. The newest manager takes
// the shared slot in Awake, and Start resets the score before anything can be played. The step
// from Prepare to Playing runs through a coroutine, so listeners hear of it at the end of the
// frame and not inside the caller's click.
Ref<GameManager2048>& Slot() {
    static Ref<GameManager2048> slot;
    return slot;
}
}  // namespace

GameManager2048* GameManager2048::Instance() {
    GameManager2048* live = Slot().get();
    return live && !live->IsDestroyPending() ? live : nullptr;
}

void GameManager2048::Awake() {
    Slot() = this;
}

void GameManager2048::OnDestroy() {
    // A newer manager may already have taken the slot, and then it must stay there.
    if (Slot().get() == this) Slot() = nullptr;
}

void GameManager2048::Start() {
    Application::SetTargetFrameRate(targetFrameRate);
    ScoreManager2048::Ensure()->Reset();
    SetState(GameState2048::Prepare);
    if (isRestart) {
        isRestart = false;
        StartGame();
    }
}

void GameManager2048::SetState(GameState2048 next) {
    if (next == state_) return;
    const GameState2048 old = state_;
    // Stored before the event, so a listener that calls state() already sees the new value.
    state_ = next;
    GameStateChanged.Invoke(next, old);
}

void GameManager2048::StartGame() {
    // starting_ covers the gap until the end of the frame, when state_ is still Prepare and a
    // second call would start a second coroutine.
    if (starting_ || state_ == GameState2048::Playing || state_ == GameState2048::GameOver) return;
    starting_ = true;
    Time::SetTimeScale(1);
    StartCoroutine(BeginPlaying());
}

Routine GameManager2048::BeginPlaying() {
    co_await EndOfFrame{};
    starting_ = false;
    SetState(GameState2048::Playing);
    if (SoundManager2048* sm = SoundManager2048::Instance()) sm->PlayMusic(sm->background, true);
}

void GameManager2048::GameOver() {
    if (state_ == GameState2048::GameOver) return;
    if (SoundManager2048* sm = SoundManager2048::Instance()) {
        sm->StopMusic();
        sm->PlaySound(sm->gameOver);
    }
    SetState(GameState2048::GameOver);
}

}  // namespace _2048FALLING
