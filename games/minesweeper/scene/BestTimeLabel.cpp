// The best time under the board; see BestTimeLabel.h.
#include "games/minesweeper/scene/BestTimeLabel.h"

#include "games/minesweeper/rules/PlayTime.h"
#include "games/minesweeper/scene/GameManagerMS.h"

namespace minesweeper {

void BestTimeLabel::Show(int bestMs) {
    if (!text) return;
    const bool any = bestMs >= 0 && bestMs < kNoBestTime;
    text->text = "BEST  " + (any ? FormatPlayTime(bestMs) : std::string("--:--"));
}

void BestTimeLabel::Start() {
    Show(GameManagerMS::BestTime());
}

}  // namespace minesweeper
