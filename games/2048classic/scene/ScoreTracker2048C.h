// ScoreTracker2048C: shows the score of the game in progress and keeps the
// best score. The score is the board's (the game manager hands it over as
// each line of a move lands); it starts at 0 with every scene load and is
// never stored. The best score is the board size's preference ("HighScore"
// for 4 x 4), written the moment it is beaten.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "kit/PrefKeys.h"
#include "kit/Singleton.h"

namespace classic2048 {

// The best score of 4 x 4; the chimp test keeps its best score under a key of its own.
inline constexpr const char* kHighScoreKey = tovani::keys::kHighScore;

class ScoreTracker2048C : public tovani::Singleton<ScoreTracker2048C> {
  public:
    int score = 0;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> HighScoreText;
    // Where the best score of the board on the screen is kept.
    std::string highScoreKey = kHighScoreKey;

    int Score() const { return score; }
    // Shows the score; a score above the stored best becomes the new best
    // at once.
    void SetScore(int value);

    void Start() override;
};

}  // namespace classic2048
