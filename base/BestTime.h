// Best times in seconds, as the timed picture games keep them: a stored
// float per level, absent when the level was never finished. A finish is a
// new best when the stored time (999 when there is none) is greater than it,
// so a first finish of 999 s or more records nothing. A damaged stored value
// (negative, not a number, infinite, or 999 and more, which no finish can
// store) counts as none.
#pragma once

#include <cmath>
#include <optional>

namespace tovani::base {

inline constexpr float kNoBestTime = 999.f;

// The stored value as a usable best time, or none.
inline std::optional<float> CleanBestTime(std::optional<float> stored) {
    if (!stored || !std::isfinite(*stored) || *stored < 0 || *stored >= kNoBestTime)
        return std::nullopt;
    return stored;
}

// True when `time` should replace the stored best.
inline bool IsNewBestTime(std::optional<float> stored, float time) {
    if (!std::isfinite(time) || time < 0) return false;
    return CleanBestTime(stored).value_or(kNoBestTime) > time;
}

// What a best-time label shows: the best, or 0 when there is none.
inline float ShownBestTime(std::optional<float> stored) {
    return CleanBestTime(stored).value_or(0.f);
}

}  // namespace tovani::base
