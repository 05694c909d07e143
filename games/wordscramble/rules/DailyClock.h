// The daily puzzle's once-a-day clock, on plain epoch seconds so that tests
// can drive it with any clock. The scene supplies "now" and the local
// midnights (they depend on the time zone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The day the daily schedule starts from: day 0 plays the first puzzle of the order.
inline constexpr int kDailyStartYear = 2027, kDailyStartMonth = 1, kDailyStartDay = 1;

// Days from the schedule's start to a calendar date (negative before it), counted on the
// proleptic Gregorian calendar so that time zones and clock changes play no part.
int64_t DailyDayNumber(int year, int month, int day);

// The order in which a pool of `poolSize` daily puzzles is played: a permutation of
// 0 .. poolSize - 1 shuffled with a fixed seed, the same on every device and every run.
std::vector<int> DailyOrder(int poolSize);

// The daily puzzle of a day: the pool walked in DailyOrder, one puzzle a day, starting
// over when it is exhausted. Every player gets the same puzzle on the same date, no
// puzzle comes back before all the others have been played, and nothing is stored.
// -1 for an empty pool.
int DailyPuzzleIndex(int64_t dayNumber, int poolSize);

}  // namespace Hexloom::WordGame
