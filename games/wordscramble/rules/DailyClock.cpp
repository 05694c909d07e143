/*
 * Turns epoch seconds and calendar dates into the daily puzzle's countdown text, its opening
 * moment and its place in the pool. DailyPuzzleIndex wraps a day number from DailyDayNumber into
 * the pool and looks it up in the permutation that DailyOrder rebuilds on each call. No state is
 * kept between calls, so a result depends on the arguments and the constants alone.
 */
#include "games/wordscramble/rules/DailyClock.h"

#include <utility>

namespace Hexloom::WordGame {

namespace {
std::string TwoDigits(int64_t v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}
}  // namespace

std::string DailyCountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" +
           TwoDigits(secondsLeft % 60);
}

int64_t SanitizeNextDailyPuzzleAt(std::optional<int64_t> storedMidnight, int64_t now,
                                  int64_t nextLocalMidnight) {
    if (!storedMidnight) return now;
    if (*storedMidnight > nextLocalMidnight) return nextLocalMidnight;
    return *storedMidnight;
}

namespace {

// Days since 1970-01-01 of a Gregorian date (the usual era-based count, exact for
// every year).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count towards the year before, which puts the leap day last: 1970-01-01
    // gives y 1969, era 4, yoe 369, doy 306 and a result of 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// SplitMix64: a small generator whose output is fixed by its definition, unlike the
// standard library's distributions, so the order is the same with every compiler.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t kDailyOrderSeed = 0x5EED0DA11ull;

}  // namespace

int64_t DailyDayNumber(int year, int month, int day) {
    return DaysFromCivil(year, month, day) -
           DaysFromCivil(kDailyStartYear, kDailyStartMonth, kDailyStartDay);
}

std::vector<int> DailyOrder(int poolSize) {
    std::vector<int> order;
    for (int i = 0; i < poolSize; ++i) order.push_back(i);
    uint64_t state = kDailyOrderSeed;
    // Swaps each slot, from the last down, with one at or below it. Another seed or pool size
    // reorders the whole schedule.
    for (int i = poolSize - 1; i > 0; --i) {
        const int j = static_cast<int>(SplitMix(state) % static_cast<uint64_t>(i + 1));
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    return order;
}

int DailyPuzzleIndex(int64_t dayNumber, int poolSize) {
    if (poolSize <= 0) return -1;
    int64_t at = dayNumber % poolSize;
    // % keeps the dividend's sign: day -1 with 5 puzzles gives -1, then 4, the last of the order.
    if (at < 0) at += poolSize;
    return DailyOrder(poolSize)[static_cast<size_t>(at)];
}

}  // namespace Hexloom::WordGame
