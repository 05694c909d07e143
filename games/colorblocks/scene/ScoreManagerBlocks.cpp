// Score and best score; see ScoreManagerBlocks.h.
#include "games/colorblocks/scene/ScoreManagerBlocks.h"

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "games/colorblocks/scene/BlocksKeys.h"

namespace colorblocks {

using engine::Prefs;

engine::Ref<ScoreManagerBlocks> ScoreManagerBlocks::instance_;

// A function-local static is built on first use, so listeners can subscribe before a manager
// exists.
engine::Event<int>& ScoreManagerBlocks::ScoreUpdated() {
    static engine::Event<int> event;
    return event;
}

engine::Event<int>& ScoreManagerBlocks::HighscoreUpdated() {
    static engine::Event<int> event;
    return event;
}

void ScoreManagerBlocks::Awake() {
    // A second copy, such as one from a reloaded scene, destroys itself and leaves the first
    // instance and its score in place.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ScoreManagerBlocks::Reset() {
    score_.Reset(Prefs::Current().GetInt(keys::kHighScore, 0));
}

void ScoreManagerBlocks::AddScore(int amount) {
    const bool beaten = score_.AddScore(amount);
    // Score listeners run before the best is stored and announced; an amount of 0 or less raises
    // no score event.
    if (amount > 0) ScoreUpdated().Invoke(score_.Score());
    if (beaten) UpdateHighScore(score_.HighScore());
}

// AddScore passes the tally's own best, so an equal value must get through; only a lower one is
// dropped.
void ScoreManagerBlocks::UpdateHighScore(int newHighScore) {
    // The tally has already moved the best; store and announce it.
    if (newHighScore < score_.HighScore()) return;
    Prefs::Current().SetInt(keys::kHighScore, newHighScore);
    HighscoreUpdated().Invoke(newHighScore);
}

}  // namespace colorblocks
