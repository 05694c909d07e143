// The run-wide score keeper of falling 2048; see ScoreManager2048.h.
#include "games/2048falling/scene/ScoreManager2048.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/Keys2048.h"
#include "kit/PrefsStore.h"

namespace _2048FALLING {

using namespace engine;

namespace {
// Keeps one score component alive for the whole run and lets points in only while a game is being
// played. Awake claims the shared slot, Instance reads it, and Ensure builds the object when
// Instance finds nothing usable. AddScore hands the points to RunScore first and then tells the
// listeners.
Ref<ScoreManager2048>& Slot() {
    static Ref<ScoreManager2048> slot;
    return slot;
}
}  // namespace

ScoreManager2048::ScoreManager2048() : RunScore(tovani::kit::StatsStore(), keys::kHighScore) {}

ScoreManager2048* ScoreManager2048::Instance() {
    ScoreManager2048* live = Slot().get();
    // An instance already waiting for destruction counts as absent, so Ensure replaces it instead
    // of returning a dying object.
    return live && !live->IsDestroyPending() ? live : nullptr;
}

ScoreManager2048* ScoreManager2048::Ensure() {
    if (ScoreManager2048* live = Instance()) return live;
    GameObject* g = GameObject::Create("ScoreManager2048");
    DontDestroyOnLoad(g);
    return g->AddComponent<ScoreManager2048>();
}

void ScoreManager2048::Awake() {
    ScoreManager2048* live = Instance();
    if (live && live != this) {
        Destroy(gameObject());
        return;
    }
    Slot() = this;
}

void ScoreManager2048::AddScore(int amount) {
    GameManager2048* game = GameManager2048::Instance();
    if (!game || game->state() != GameState2048::Playing || amount <= 0) return;
    const bool raised = RunScore::AddScore(amount);
    ScoreUpdated.Invoke(Score());
    if (raised) HighscoreUpdated.Invoke(HighScore());
}

}  // namespace _2048FALLING
