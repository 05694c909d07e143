/*
 * Works out level difficulty and grid growth from the number of levels won alone, then judges the
 * taps of one level. StageFor gives the number of tiles to ask for, GrowthFor the size of the
 * board, and ChooseTargets draws that many distinct tiles. The result goes into a RecallLevel,
 * which keeps the found and failed state until a new one replaces it.
 */
#include "games/tilerecall/rules/RecallRules.h"

#include <algorithm>
#include <cmath>

namespace tilerecall {

Stage StageFor(int levelsWon) {
    const int w = std::max(0, levelsWon);
    Stage s;
    for (int b = 0; b <= kMaxStage; ++b) {
        // The earlier stages cover 2 + 3 + ... + (b + 1) levels, which adds up to this. Stage 2
        // starts at 4 + 1 = 5 and lasts through 8.
        const int first = 2 * b + b * (b - 1) / 2;
        if (w >= first && w <= first + b + 1) {
            s.b = b;
            s.columns = b + 3;
            // Rises by one with each level inside a stage and may drop at the next one: 4 wins
            // (stage 1) ask for 6 tiles, 5 wins (stage 2) for 5 on a larger grid.
            s.numberOfHit = w - b - b * (b - 1) / 2 + 3;
            return s;
        }
    }
    // Past the last stage the grid stays as it is and every level asks for
    // the most tiles there are.
    s.b = kMaxStage;
    s.columns = kMaxStage + 3;
    s.numberOfHit = kMaxTargets;
    return s;
}

Growth GrowthFor(int levelsWon) {
    const int w = std::max(0, levelsWon);
    Growth g;
    int sum = 0;
    for (int k = 0;; ++k) {
        const int j = k + 2;
        if (j > 49) break;
        sum += j;
        // Landing exactly on a sum means a growth is due. With w = 2 the first sum matches, giving
        // 16 tiles now and 9 before; with w = 3 the sum passes from 2 to 5, so the grid stays at
        // 16.
        if (sum == w) {
            g.i = k + 2;
            g.numberOfPics = (k + 4) * (k + 4);
            g.numberOfPreviousPics = (k + 3) * (k + 3);
            g.grow = true;
            return g;
        }
        if (sum > w) {
            g.i = k + 2;
            g.numberOfPics = g.numberOfPreviousPics = (k + 3) * (k + 3);
            return g;
        }
    }
    // The search gave up: the largest grid stays.
    g.i = 49;
    g.numberOfPics = g.numberOfPreviousPics = 50 * 50;
    return g;
}

int TargetCount(int numberOfHit, int numberOfPics) {
    // The inner max keeps the upper bound from going below 0, which std::clamp requires. Asking
    // for 6 tiles on a board of 4 gives 4.
    return std::clamp(numberOfHit, 0, std::min(kMaxTargets, std::max(0, numberOfPics)));
}

std::vector<int> ChooseTargets(int numberOfHit, int numberOfPics, tovani::base::RandomRange& rng) {
    const int n = TargetCount(numberOfHit, numberOfPics);
    std::vector<int> chosen;
    std::vector<bool> taken(static_cast<std::size_t>(std::max(0, numberOfPics)), false);
    for (int k = 0; k < n; ++k) {
        // Redraw while the tile is already chosen; after 100 draws take the
        // first free tile, so the targets stay distinct on any board.
        int t = rng.Range(0, numberOfPics);
        for (int draws = 1; taken[static_cast<std::size_t>(t)] && draws < kMaxTargets; ++draws)
            t = rng.Range(0, numberOfPics);
        // n is at most the number of tiles, so a free one is still left for this search to find.
        if (taken[static_cast<std::size_t>(t)])
            t = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
        taken[static_cast<std::size_t>(t)] = true;
        chosen.push_back(t);
    }
    return chosen;
}

float CellSize(float gridEdge, float space, int columns) {
    columns = std::max(1, columns);
    // There is one gap fewer than columns: an edge of 900 with gaps of 20 and 4 columns gives (900
    // - 60) / 4 = 210.
    return (gridEdge - static_cast<float>(columns - 1) * space) / static_cast<float>(columns);
}

RecallLevel::RecallLevel(std::vector<int> targets, int tiles)
    : targets_(std::move(targets)),
      target_(static_cast<std::size_t>(std::max(0, tiles)), false),
      found_(static_cast<std::size_t>(std::max(0, tiles)), false) {
    // Walks the member, as the parameter has been moved from. Targets must be distinct and on the
    // board, because Complete compares the found count with the length of the list.
    for (int t : targets_)
        if (t >= 0 && t < tiles) target_[static_cast<std::size_t>(t)] = true;
}

bool RecallLevel::IsTarget(int index) const {
    return index >= 0 && index < static_cast<int>(target_.size()) &&
           target_[static_cast<std::size_t>(index)];
}

bool RecallLevel::IsFound(int index) const {
    return index >= 0 && index < static_cast<int>(found_.size()) &&
           found_[static_cast<std::size_t>(index)];
}

TapKind RecallLevel::Tap(int index) {
    // A default-made level has no tiles, so any tap on it ends here.
    if (failed_ || Complete() || index < 0 || index >= static_cast<int>(target_.size()))
        return TapKind::Ignored;
    if (!IsTarget(index)) {
        failed_ = true;
        return TapKind::Wrong;
    }
    if (IsFound(index)) return TapKind::AlreadyFound;
    found_[static_cast<std::size_t>(index)] = true;
    ++count_;
    return TapKind::Found;
}

}  // namespace tilerecall

namespace Kestrel {

float RingFill(int score, int maxScore) {
    if (maxScore <= 0) return score > 0 ? 1.f : 0.f;
    return std::clamp(static_cast<float>(score) / static_cast<float>(maxScore), 0.f, 1.f);
}

float CountUp(float elapsed) {
    if (elapsed >= 1.f) return 1.f;
    if (elapsed <= 0.f) return 0.f;
    // A quarter sine wave rises fast and settles gently: halfway through the second it is already
    // at about 0.71.
    return std::sin(elapsed * 3.14159265f / 2.f);
}

}  // namespace Kestrel
