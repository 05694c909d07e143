// Minesweeper time texts and the best-time rule.
#pragma once

#include <optional>
#include <string>

namespace minesweeper {

// Preference key of the shortest winning time, in milliseconds.
inline constexpr const char* kBestTimeKey = "BestTime";
// What a missing "BestTime" reads as: slower than any real game.
inline constexpr int kNoBestTime = 999999999;

// "MM:SS" with at least two digits each: 83450 ms → "01:23", 60000 ms → "01:00".
// Minutes keep counting past 99 ("100:00"); a negative time shows "00:00".
std::string FormatPlayTime(int milliseconds);

// The value to store as "BestTime" after a win in `playTimeMs`, or nothing when
// the stored best stays. A stored best below zero cannot come from a real game
// (the preference store was damaged or edited), so it is replaced rather than
// kept for good. A negative play time is never stored.
std::optional<int> NewBestTime(int playTimeMs, int storedBestMs);

}  // namespace minesweeper
