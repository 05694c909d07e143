// Minesweeper time texts and the best-time rule; see PlayTime.h.
#include "games/minesweeper/rules/PlayTime.h"

#include <algorithm>

#include "base/TimeText.h"

namespace minesweeper {

namespace {

constexpr int kMsPerSecond = 1000;

}  // namespace

std::string FormatPlayTime(int milliseconds) {
    return tovani::base::ClockText(std::max(milliseconds, 0) / kMsPerSecond);
}

}  // namespace minesweeper
