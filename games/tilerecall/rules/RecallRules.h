// The rules of tile recall, with no engine types: how many tiles a level
// asks for, when and how the grid grows, the choice of the tiles to flash,
// one level's taps, the timings, and the result ring of a finished game.
#pragma once

#include <vector>

#include "base/RandomRange.h"

namespace tilerecall {

// The tunables of a game, with their defaults.
struct Timings {
    float instantiateObjectAfter = 1.0f;  // end of a growing level -> new tiles
    float disappearTime = 0.8f;           // slide out and back, half each way
    float appearAfter = 0.8f;             // grid in place -> flash
    float changePicAfter = 0.8f;          // a flashed tile stays open
    float resetLevel = 0.4f;              // last correct tap -> grid reset
    float pulse = 0.1f;                   // each half of a tile's pulse
    float revealAfterWrong = 0.1f;        // wrong tap's animation -> reveal
    float dieAfterReveal = 0.8f;          // reveal -> game over
    // From the flash to the first tap accepted.
    float TapsOpenAfter() const { return changePicAfter + 0.1f; }
};

inline constexpr int kMaxTargets = 100;
inline constexpr int kMaxStage = 99;
inline constexpr int kFirstColumns = 3;

// The stage of a game after `w` levels won: stage b covers b + 2 levels and
// is played on (b + 3) x (b + 3) tiles; the level asks for
// w - b - b(b - 1)/2 + 3 tiles.
struct Stage {
    int b = 0;
    int columns = 3;
    int numberOfHit = 3;
};
Stage StageFor(int levelsWon);

// What the grid does when `w` levels have been won: a growth is due when w
// is 2, 5, 9, 14, 20, ... (sums of 2, 3, 4, ...); `numberOfPics` tiles take
// part in the next choice and the first `numberOfPreviousPics` are reset.
struct Growth {
    int i = 2;  // layout stage; a grown grid has i + 2 columns
    int numberOfPics = 9;
    int numberOfPreviousPics = 9;
    bool grow = false;
};
Growth GrowthFor(int levelsWon);

// The targets to flash: numberOfHit capped at min(100, tiles on the board),
// distinct indices below `numberOfPics`.
int TargetCount(int numberOfHit, int numberOfPics);
std::vector<int> ChooseTargets(int numberOfHit, int numberOfPics, tovani::base::RandomRange& rng);

// Cell size of a square grid of `columns` with `space` between cells.
float CellSize(float gridEdge, float space, int columns);

enum class TapKind { Ignored, Found, AlreadyFound, Wrong };

// One level's taps: targets found count once; a tile that is not a target
// fails the level; nothing counts once it is complete or failed.
class RecallLevel {
  public:
    RecallLevel() = default;
    RecallLevel(std::vector<int> targets, int tiles);

    TapKind Tap(int index);
    bool IsTarget(int index) const;
    bool IsFound(int index) const;
    int numberOfHit() const { return static_cast<int>(targets_.size()); }
    int count() const { return count_; }
    int Remaining() const { return numberOfHit() - count_; }
    bool Complete() const { return !targets_.empty() && count_ >= numberOfHit(); }
    bool failed() const { return failed_; }
    const std::vector<int>& targets() const { return targets_; }

  private:
    std::vector<int> targets_;
    std::vector<bool> target_;
    std::vector<bool> found_;
    int count_ = 0;
    bool failed_ = false;
};

}  // namespace tilerecall

namespace Kestrel {

// Fill of the result ring for a score out of `maxScore`: 0..1, full above.
float RingFill(int score, int maxScore);
// The count-up of the result: t = sin(elapsed / 1 s x pi/2), clamped to 1.
float CountUp(float elapsed);

}  // namespace Kestrel
