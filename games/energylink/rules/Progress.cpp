/*
 * Turns the line count and clock reading of a win into stars and unlocked progress, numbers the
 * stops of a tip path, and does the arithmetic of the tip refill wait. These are plain functions
 * that share no state, and only RefillClockNow reads the system clock. ScoreWin builds on StarsFor
 * and NextLevel, while ReadRefillStart and RefillWait deal in values of the clock that RefillClock
 * defines.
 */
#include "games/energylink/rules/Progress.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace energylink {

int StarsFor(int linkEntries, int timeCount) {
    int h = linkEntries / 2;
    int e = kStartTime - timeCount;
    if (e <= h + 5) return 3;
    if (e <= h + 15) return 2;
    if (e <= h + 35) return 1;
    return 0;
}

int NextLevel(int level) {
    return level < kTotalLevels - 1 ? level + 1 : 0;
}

int NextPlayableLevel(int level, const std::function<bool(int)>& playable) {
    int next = level;
    // The count bounds the search even for a start outside the level range, where next would not
    // come back to level.
    for (int tries = 0; tries < kTotalLevels; ++tries) {
        next = NextLevel(next);
        if (next == level) break;
        if (!playable || playable(next)) return next;
    }
    return NextLevel(level);
}

WinOutcome ScoreWin(int level, int linkEntries, int timeCount, int levelPassed, int storedScore,
                    int next) {
    WinOutcome w;
    w.stars = StarsFor(linkEntries, timeCount);
    w.levelPassed = levelPassed;
    if (next < 0) next = NextLevel(level);
    // After the last level next is 0, so neither that win nor a replay of an early level lowers
    // the stored progress.
    if (levelPassed < next) {
        w.levelPassed = next;
        w.unlocked = true;
    }
    w.newBest = storedScore < timeCount;
    return w;
}

std::vector<std::string> TipLabels(const std::vector<int>& path, int nodeCount) {
    std::vector<std::string> labels(nodeCount > 0 ? nodeCount + 1 : 1);
    // Written as i + 1 < size so that an empty path does not wrap the unsigned size. Path 1, 2, 1,
    // 3 labels node 1 "1,3" and node 2 "2".
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        int k = path[i];
        if (k < 1 || k > nodeCount) continue;
        std::string& l = labels[k];
        if (!l.empty()) l += ',';
        l += std::to_string(i + 1);
    }
    return labels;
}

std::int64_t RefillClock(std::int64_t localSecondsSinceUnixEpoch) {
    constexpr std::int64_t kYear1ToUnix = 62135596800;  // seconds from 0001-01-01 to 1970-01-01
    constexpr std::int64_t kFiftyDays = 50 * 86400;
    return localSecondsSinceUnixEpoch + kYear1ToUnix - kFiftyDays;
}

std::int64_t RefillClockNow() {
    using namespace std::chrono;
    std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return RefillClock(static_cast<std::int64_t>(t) + local.tm_gmtoff);
}

std::optional<std::int64_t> ReadRefillStart(std::string_view stored) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), v);
    if (ec != std::errc() || p != stored.data() + stored.size() || v <= 0) return std::nullopt;
    return v;
}

int RefillWait(std::int64_t now, std::int64_t start) {
    std::int64_t elapsed = now - start;
    if (elapsed < 0) elapsed = 0;
    std::int64_t wait = kTipRefillSeconds - elapsed;
    // Bounds a very long absence so that the cast to int cannot overflow.
    if (wait < -1000000) wait = -1000000;
    return static_cast<int>(wait);
}

}  // namespace energylink
