/*
 * Deals the trials, judges the taps and runs the clock of the chimp test, with no drawing or
 * storage. A caller takes each trial through DealNext and StartTapping, then Tap per press and
 * Tick per frame until the trial is won or the game ends. Three flags steer this: waitNext_ shuts
 * out taps, coolingDown_ lets the bar drain, and gameOver_ blocks both until Replay.
 */
#include "games/chimptest/rules/ChimpRules.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"

namespace chimp {

GridPos CellToGrid(int cell) {
    return GridPos::FromIndex(cell, kColumns);
}

LocalPos CellPosition(int cell) {
    const GridPos g = CellToGrid(cell);
    // Cell 3 is column 3, row 0 and lands on (0, 240); cell 62 is column 6, row 8 and lands on
    // (180, -240).
    return {-180.f + 60.f * static_cast<float>(g.col), 240.f - 60.f * static_cast<float>(g.row)};
}

int DrawFrom(std::vector<int>& list, tovani::base::RandomRange& rng) {
    if (list.empty()) return 0;
    // Every entry but the last; with one entry left the range is empty and
    // the draw takes index 0.
    const int index = rng.Range(0, static_cast<int>(list.size()) - 1);
    const int value = list[static_cast<std::size_t>(index)];
    list.erase(list.begin() + index);
    return value;
}

Deal DealTrial(int level, tovani::base::RandomRange& rng) {
    level = std::clamp(level, 1, kTotal);
    std::vector<int> values;
    std::vector<int> cells;
    // The largest number stays last in the list and is drawn only when alone, so it always goes to
    // the last tile of the deal; the random cells hide that.
    for (int v = 1; v <= level; ++v) values.push_back(v);
    // Cell 63 is there only to be the last entry that is never drawn.
    for (int c = kFirstCell; c <= kLastCell + 1; ++c) cells.push_back(c);
    Deal deal;
    for (int i = 0; i < level; ++i) {
        deal.numbers.push_back(DrawFrom(values, rng));
        deal.cells.push_back(DrawFrom(cells, rng));
    }
    return deal;
}

float Percentage(int wins, int attempts) {
    return static_cast<float>(tovani::base::PercentHalfEven(wins, attempts));
}

int StoredHighScore(bool hasKey, int value) {
    if (!hasKey || value == 0) return kStartLevel;
    return std::clamp(value, kStartLevel, kTotal);
}

ChimpGame::ChimpGame(Mode mode, int highScore, int highMultiply, int attempts, int wins)
    : mode_(mode),
      highScore_(std::clamp(highScore, kStartLevel, kTotal)),
      highMultiply_(std::max(0, highMultiply)),
      attempts_(std::max(0, attempts)),
      wins_(std::clamp(wins, 0, std::max(0, attempts))) {}

const Deal& ChimpGame::DealNext(tovani::base::RandomRange& rng) {
    // Coming from a progressive game at level 9, the fixed mode still deals five.
    if (mode_ == Mode::Fixed) level_ = kStartLevel;
    dealtMode_ = mode_;
    deal_ = DealTrial(level_, rng);
    currentValue_ = 1;
    waitNext_ = true;
    coolingDown_ = false;
    trialWon_ = false;
    studying_ = true;
    revealAll_ = false;
    timeFill_ = 1;
    return deal_;
}

void ChimpGame::StartTapping() {
    if (gameOver_ || deal_.numbers.empty()) return;
    coolingDown_ = true;
    studying_ = false;
    waitNext_ = false;
    paused_ = false;
    timeFill_ = 1;
}

TapOutcome ChimpGame::Tap(int number) {
    TapOutcome out;
    if (waitNext_ || gameOver_ || paused_) return out;
    if (number == currentValue_) {
        if (number == level_) {
            out.result = TapResult::TrialWon;
            waitNext_ = true;
            coolingDown_ = false;
            timeFill_ = 1;
            trialWon_ = true;
            revealAll_ = true;
            // With the count back at 1, only revealAll_ keeps the won numbers visible.
            currentValue_ = 1;
            score_ = level_;
            if (highScore_ < score_) {
                highScore_ = score_;
                out.bestRaised = true;
            }
            if (level_ == kTotal) {
                ++scoreMultiply_;
                if (highMultiply_ < scoreMultiply_) {
                    highMultiply_ = scoreMultiply_;
                    out.bestMultiplyRaised = true;
                }
            } else if (dealtMode_ == Mode::Fixed) {
                // Only a trial dealt in the fixed mode counts there: its
                // attempt was counted when its numbers hid.
                level_ = kStartLevel;
                ++wins_;
                out.winCounted = true;
                waitTime_ += kFixedBonus;
            } else {
                // The first progressive win goes from 5 numbers to 6 and from 20 seconds to 26. A
                // win at 17 adds no time.
                ++level_;
                waitTime_ += kProgressiveBonus;
            }
        } else {
            out.result = TapResult::Correct;
            ++currentValue_;
        }
        return out;
    }
    if (number < currentValue_ && number >= 1) return out;  // already tapped
    out.result = TapResult::Wrong;
    waitNext_ = true;
    coolingDown_ = false;
    gameOver_ = true;
    revealAll_ = true;
    return out;
}

bool ChimpGame::Tick(float dt) {
    if (!coolingDown_ || paused_ || gameOver_) return false;
    timeFill_ -= (1.f / waitTime_) * dt;
    if (timeFill_ > 0) return false;
    coolingDown_ = false;
    // The fill is full again by the time true is returned, so a caller must use the return value,
    // not timeFill(), to notice the end.
    timeFill_ = 1;
    waitNext_ = true;
    gameOver_ = true;
    return true;
}

void ChimpGame::Pause() {
    // The bar drains only while taps are open, which is why Resume can simply open them again.
    // During study or between trials a pause does nothing.
    if (!coolingDown_ || paused_) return;
    paused_ = true;
    waitNext_ = true;
}

void ChimpGame::Resume() {
    if (!paused_) return;
    paused_ = false;
    waitNext_ = false;
}

// The old deal_ is kept, so DealNext must come before StartTapping, which would otherwise reopen
// the old trial.
void ChimpGame::Replay() {
    score_ = kStartLevel;
    scoreMultiply_ = 0;
    level_ = kStartLevel;
    currentValue_ = 1;
    timeFill_ = 1;
    gameOver_ = false;
    paused_ = false;
    coolingDown_ = false;
    waitNext_ = true;
    trialWon_ = false;
    studying_ = false;
    revealAll_ = false;
}

}  // namespace chimp
