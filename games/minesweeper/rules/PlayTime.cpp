// Minesweeper time texts and the best-time rule; see PlayTime.h.
#include "games/minesweeper/rules/PlayTime.h"

#include <algorithm>
#include <cstdio>

namespace minesweeper {

namespace {

// Turns play times into screen text and decides whether a win replaces the stored best, using
// nothing but the arguments passed in.
constexpr int kMsPerSecond = 1000;
constexpr int kMsPerMinute = 60000;
constexpr int kSecondsPerMinute = 60;

}  // namespace

std::string FormatPlayTime(int milliseconds) {
    const int ms = std::max(milliseconds, 0);
    const int minutes = ms / kMsPerMinute;
    // 125999 ms is 2 minutes, and 125 - 120 leaves 5 seconds: "02:05", with the fraction dropped.
    const int seconds = ms / kMsPerSecond - minutes * kSecondsPerMinute;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

std::optional<int> NewBestTime(int playTimeMs, int storedBestMs) {
    if (playTimeMs < 0) return std::nullopt;
    // Strictly less, so an equal time leaves the stored one alone.
    if (storedBestMs < 0 || playTimeMs < storedBestMs) return playTimeMs;
    return std::nullopt;
}

}  // namespace minesweeper
