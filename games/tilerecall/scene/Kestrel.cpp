/*
 * Keeps the score and the sounds of tile recall alive across scene reloads. ScoreManager adds
 * events to the plain RunScore, so displays can follow changes without asking. EnsureSoundManager
 * makes the sound object once, and later scenes get the same one back.
 */
#include "games/tilerecall/scene/Kestrel.h"

#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/tilerecall/scene/RecallKeys.h"
#include "kit/PrefsStore.h"

namespace Kestrel {

namespace keys = tilerecall::keys;

ScoreManager::ScoreManager() : RunScore(tovani::kit::StatsStore(), keys::kHighScore) {}

ScoreManager& ScoreManager::Instance() {
    static ScoreManager manager;
    return manager;
}

void ScoreManager::Reset() {
    // This read serves the warning alone; the reset below does its own loading.
    if (const int stored = tovani::kit::StatsStore().GetInt(keys::kHighScore, 0); stored < 0)
        engine::Log::Warning("[ScoreManager] stored best score " + std::to_string(stored) +
                             " is out of range; reading 0");
    RunScore::Reset();
}

void ScoreManager::AddScore(int amount) {
    const bool raised = RunScore::AddScore(amount);
    // Sent after the base class has updated, so a listener that reads the score back sees the new
    // one. The best follows in its own event when it was raised.
    ScoreUpdated.Invoke(Score());
    if (raised) HighscoreUpdated.Invoke(HighScore());
}

void ScoreManager::UpdateHighScore(int value) {
    RunScore::UpdateHighScore(value);
    HighscoreUpdated.Invoke(value);
}

void SoundManager::Awake() {
    ClaimRunWide(instance_);
}

SoundManager* EnsureSoundManager() {
    // An existing manager keeps its clips and just takes over the current global sound setting.
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SyncWithGlobalSound();
        return sm;
    }
    auto* g = engine::GameObject::Create("SoundManager");
    g->AddComponent<engine::AudioSource>();
    auto* sm = g->AddComponent<SoundManager>();
    // Claimed now, not at Awake: the scene being built asks for it at once.
    sm->ClaimRunWide(SoundManager::instance_);
    sm->button.clip = engine::ClipLibrary::Get("click");
    sm->correct.clip = engine::ClipLibrary::Get("correct");
    sm->wrong.clip = engine::ClipLibrary::Get("wrong");
    sm->levelComplete.clip = engine::ClipLibrary::Get("level_up");
    sm->newBest.clip = engine::ClipLibrary::Get("new_best");
    sm->coin.clip = engine::ClipLibrary::Get("pop");
    sm->gameOver.clip = engine::ClipLibrary::Get("game_over");
    return sm;
}

}  // namespace Kestrel
