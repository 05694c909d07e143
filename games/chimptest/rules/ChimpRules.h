// The rules of the chimp test, with no engine types: the grid of cells, the
// dealing of a trial, the order in which tiles must be tapped, the time
// allowance, the scores of both modes and the stored values they read.
//
// The grid has 7 columns; a cell c from 1 to 62 is column c % 7 and row c / 7.
// Cell 0 is not used. A trial of `level` numbers puts the numbers 1..level
// on distinct cells.
#pragma once

#include <vector>

#include "base/GridCell.h"
#include "base/RandomRange.h"

namespace chimp {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 9;
inline constexpr int kFirstCell = 1;
inline constexpr int kLastCell = 62;
inline constexpr int kStartLevel = 5;  // numbers in the first trial, and the fixed mode's count
inline constexpr int kTotal = 17;      // most numbers in a trial, and the number of tiles
inline constexpr float kWaitBetweenTrials = 3;  // seconds from a won trial to the next
inline constexpr float kStudyTime = 1;          // seconds the fixed mode shows the numbers
inline constexpr float kStartWaitTime = 20;     // seconds of the time bar at scene start
inline constexpr float kProgressiveBonus = 6;   // seconds added per progressive trial won
inline constexpr float kFixedBonus = 3;         // seconds added per fixed trial won

enum class Mode { Progressive = 0, Fixed = 1 };

using GridPos = tovani::base::GridCell;
GridPos CellToGrid(int cell);
// The local position of a tile on `cell`: x = -180 + 60 * column,
// y = 240 - 60 * row (y up).
struct LocalPos {
    float x;
    float y;
};
LocalPos CellPosition(int cell);

// Removes and returns an entry drawn uniformly from every entry but the last
// one; a list of one entry gives that entry (index 0), an empty list 0.
int DrawFrom(std::vector<int>& list, tovani::base::RandomRange& rng);

// One trial: tile i shows numbers[i] on cells[i].
struct Deal {
    std::vector<int> numbers;
    std::vector<int> cells;
};
// `level` is clamped to 1..17. Cells are drawn from 1..63 with the last entry
// never drawn, so cell 63 is never used and every cell is distinct.
Deal DealTrial(int level, tovani::base::RandomRange& rng);

// Wins / attempts x 100 rounded to the nearest whole number with halves to
// the even neighbour (computed exactly, so 59 of 200 is a true 29.5 and gives
// 30); 0 when nothing was attempted. A float, as it is stored.
float Percentage(int wins, int attempts);

// The best score the game starts from: its own stored key clamped to 5..17,
// 5 while the key is absent or 0. Classic 2048's "HighScore" is never read:
// a short 2048 game leaves a score there that looks like a chimp score.
int StoredHighScore(bool hasKey, int value);

enum class TapResult { Ignored, Correct, TrialWon, Wrong };

struct TapOutcome {
    TapResult result = TapResult::Ignored;
    bool bestRaised = false;          // the best score rose (store it)
    bool bestMultiplyRaised = false;  // the best multiplier rose (store it)
    bool winCounted = false;          // a fixed-mode win was counted (store it)
};

// The state of a game in progress, from the first deal to the game over.
class ChimpGame {
  public:
    ChimpGame() = default;
    ChimpGame(Mode mode, int highScore, int highMultiply, int attempts, int wins);

    // Deals the next trial; numbers are visible, taps ignored.
    const Deal& DealNext(tovani::base::RandomRange& rng);
    // The fixed mode's study time is over: an attempt is counted.
    void CountAttempt() { ++attempts_; }
    // The numbers hide and the time bar starts.
    void StartTapping();
    // The player taps the tile showing `number`.
    TapOutcome Tap(int number);
    // The time bar drains; true on the frame it runs out (the game is over).
    bool Tick(float dt);
    void Pause();
    void Resume();
    // A new game from 5 numbers; the best scores and the earned time stay.
    void Replay();
    // A change of mode applies from the next trial dealt; the trial in
    // progress is scored in the mode it was dealt in.
    void SetMode(Mode mode) { mode_ = mode; }

    Mode mode() const { return mode_; }
    int level() const { return level_; }
    float waitTime() const { return waitTime_; }
    float timeFill() const { return timeFill_; }
    int currentValue() const { return currentValue_; }
    int score() const { return score_; }
    int scoreMultiply() const { return scoreMultiply_; }
    int highScore() const { return highScore_; }
    int highMultiply() const { return highMultiply_; }
    int attempts() const { return attempts_; }
    int wins() const { return wins_; }
    float percentage() const { return Percentage(wins_, attempts_); }
    bool acceptsTaps() const { return !waitNext_; }
    bool timerRunning() const { return coolingDown_; }
    bool gameOver() const { return gameOver_; }
    bool paused() const { return paused_; }
    bool trialWon() const { return trialWon_; }
    const Deal& deal() const { return deal_; }
    // Whether the tile holding `n` shows its number: all of them while they
    // are studied, after a win and after a wrong tap; the tapped ones while
    // tapping; none that was not tapped when the time ran out.
    bool NumberShown(int n) const { return studying_ || revealAll_ || n < currentValue_; }
    bool studying() const { return studying_; }

  private:
    Mode mode_ = Mode::Progressive;
    Mode dealtMode_ = Mode::Progressive;
    int level_ = kStartLevel;
    float waitTime_ = kStartWaitTime;
    float timeFill_ = 1;
    int currentValue_ = 1;
    int score_ = kStartLevel;
    int scoreMultiply_ = 0;
    int highScore_ = kStartLevel;
    int highMultiply_ = 0;
    int attempts_ = 0;
    int wins_ = 0;
    bool waitNext_ = true;
    bool coolingDown_ = false;
    bool gameOver_ = false;
    bool paused_ = false;
    bool trialWon_ = false;
    bool studying_ = false;
    bool revealAll_ = false;
    Deal deal_;
};

}  // namespace chimp
