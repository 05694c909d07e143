// The daily puzzle's once-a-day clock, on plain epoch seconds so that tests
// can drive it with any clock. The scene supplies "now" and the local
// midnights (they depend on the time zone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Hexloom::WordGame {

// The daily button's countdown for the time left: "{h}:{m}:{s}" with every part written
// with a leading "0" below 10 ("07:05:09"). Negative time counts as none.
std::string DailyCountdownText(int64_t secondsLeft);

// True when a new daily puzzle may be started.
inline bool DailyPuzzleOpen(int64_t now, int64_t nextDailyPuzzleAt) {
    return now >= nextDailyPuzzleAt;
}

// The stored "next daily puzzle" moment made safe to use: nothing readable means now
// (open at once); a moment later than the next local midnight can only come from a
// clock that was set back or a damaged file, and would lock the player out for days,
// so it is brought back to the next local midnight.
int64_t SanitizeNextDailyPuzzleAt(std::optional<int64_t> storedMidnight, int64_t now,
                                  int64_t nextLocalMidnight);

}  // namespace Hexloom::WordGame
