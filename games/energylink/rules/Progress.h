// Energy-link scoring and progress as plain functions: stars for a win, the
// level it unlocks, whether the best score changes, the tip numbers a tip
// shows, and the tip refill clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/energylink/rules/Level.h"

namespace energylink {

inline constexpr int kStartTime = 120;  // seconds on the clock for each attempt
inline constexpr int kMaxStars = 3;
inline constexpr int kStartTips = 3;
inline constexpr int kTipRefillSeconds = 300;

// Stars for a win with `linkEntries` lines and `timeCount` seconds left:
// h = linkEntries / 2 and e = seconds used; 3 when e <= h + 5, 2 when
// e <= h + 15, 1 when e <= h + 35, else 0.
int StarsFor(int linkEntries, int timeCount);

// The level after `level`: the next one, and level 0 after the last.
int NextLevel(int level);

// The first level after `level` (going round after the last) that
// `playable` accepts: a damaged level is passed over, so it never ends
// progress. NextLevel(level) when no other level is playable.
int NextPlayableLevel(int level, const std::function<bool(int)>& playable);

struct WinOutcome {
    int stars = 0;
    int levelPassed = 0;    // the highest unlocked level after the win
    bool unlocked = false;  // levelPassed grew
    bool newBest = false;   // timeCount beat the stored score: store score and stars
};

// What a win of `level` with `timeCount` seconds left changes, given the
// stored highest unlocked level and the level's stored best score. The win
// unlocks `next` (NextLevel(level) when negative).
WinOutcome ScoreWin(int level, int linkEntries, int timeCount, int levelPassed, int storedScore,
                    int next = -1);

// What each node's tip label shows, by node number (index 0 unused, one entry
// per node): the step numbers at which the path leaves it, comma-separated.
// The path's last stop gets no number for that visit.
std::vector<std::string> TipLabels(const std::vector<int>& path, int nodeCount);

// The refill clock: local time as whole seconds from the start of year 1,
// less 50 days. Only differences of its values are used.
std::int64_t RefillClock(std::int64_t localSecondsSinceUnixEpoch);
std::int64_t RefillClockNow();

// The stored refill start ("tipStart"): a decimal count, or "0" for none.
// Anything else (damaged) reads as none.
std::optional<std::int64_t> ReadRefillStart(std::string_view stored);

// Seconds left before a tip comes back: 300 - (now - start). A start in the
// future (the clock was set back) counts as starting now, so the wait never
// exceeds 300 seconds.
int RefillWait(std::int64_t now, std::int64_t start);

}  // namespace energylink
