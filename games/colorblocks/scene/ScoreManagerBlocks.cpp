// Score and best score; see ScoreManagerBlocks.h.
#include "games/colorblocks/scene/ScoreManagerBlocks.h"

#include "engine/core/GameObject.h"
#include "games/colorblocks/scene/BlocksKeys.h"
#include "kit/PrefsStore.h"

namespace colorblocks {

// Keeps the run's score and best score and announces changes through two events shared by the
// whole class. The first instance to wake survives scene changes, and later ones destroy
// themselves. The arithmetic and storage are left to RunScore.
engine::Ref<ScoreManagerBlocks> ScoreManagerBlocks::instance_;

ScoreManagerBlocks::ScoreManagerBlocks() : RunScore(tovani::kit::StatsStore(), keys::kHighScore) {}

engine::Event<int>& ScoreManagerBlocks::ScoreUpdated() {
    // Created on first use, so listeners can subscribe before an instance exists.
    static engine::Event<int> event;
    return event;
}

engine::Event<int>& ScoreManagerBlocks::HighscoreUpdated() {
    static engine::Event<int> event;
    return event;
}

void ScoreManagerBlocks::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ScoreManagerBlocks::AddScore(int amount) {
    const bool beaten = RunScore::AddScore(amount);
    if (amount > 0) ScoreUpdated().Invoke(Score());
    if (beaten) HighscoreUpdated().Invoke(HighScore());  // stored by the tally
}

void ScoreManagerBlocks::UpdateHighScore(int newHighScore) {
    // A lower value is ignored; an equal one passes and is announced again.
    if (newHighScore < HighScore()) return;
    RunScore::UpdateHighScore(newHighScore);
    HighscoreUpdated().Invoke(newHighScore);
}

}  // namespace colorblocks
