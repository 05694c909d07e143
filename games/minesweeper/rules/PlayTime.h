// Minesweeper time texts and the best-time rule.
#pragma once

#include <string>

#include "base/Stats.h"
#include "base/Store.h"

namespace minesweeper {

// Preference key of the shortest winning time, in milliseconds.
inline constexpr const char* kBestTimeKey = "BestTime";
// What a missing "BestTime" reads as: slower than any real game.
inline constexpr int kNoBestTime = 999999999;

// "MM:SS" with at least two digits each: 83450 ms → "01:23", 60000 ms → "01:00".
// Minutes keep counting past 99 ("100:00"); a negative time shows "00:00".
std::string FormatPlayTime(int milliseconds);

// The best winning time kept under `key` in milliseconds: lower is better, and
// a missing key reads as kNoBestTime. Offer() stores a win's time only when it
// is faster; a stored best at or below zero cannot come from a real game (the
// store was damaged or edited), so it is replaced rather than kept for good,
// and a negative play time is never stored.
inline tovani::base::Best BestTimeRecord(tovani::base::Store& store, std::string key) {
    return tovani::base::Best(store, std::move(key), tovani::base::Best::Direction::LowerIsBetter,
                              kNoBestTime);
}

}  // namespace minesweeper
