/*
 * Formats the countdown to the next daily puzzle and limits the stored time at which it is due.
 */
#include "games/wordscramble/rules/DailyClock.h"

namespace Hexloom::WordGame {

namespace {
std::string TwoDigits(int64_t v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}
}  // namespace

std::string DailyCountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    // 3725 seconds give "01:02:05". Hours do not wrap at 24.
    return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" +
           TwoDigits(secondsLeft % 60);
}

int64_t SanitizeNextDailyPuzzleAt(std::optional<int64_t> storedMidnight, int64_t now,
                                  int64_t nextLocalMidnight) {
    if (!storedMidnight) return now;
    // Caps the wait at the coming midnight; a stored time already past is kept.
    if (*storedMidnight > nextLocalMidnight) return nextLocalMidnight;
    return *storedMidnight;
}

}  // namespace Hexloom::WordGame
