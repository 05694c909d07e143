// The best time under the board; see BestTimeLabel.h.
#include "games/minesweeper/scene/BestTimeLabel.h"

#include "games/minesweeper/rules/PlayTime.h"

namespace minesweeper {

void BestTimeLabel::Refresh() {
    if (!text) return;
    const int best = GameManagerMS::BestTime();
    const bool any = best >= 0 && best < kNoBestTime;
    text->text = "BEST  " + (any ? FormatPlayTime(best) : std::string("--:--"));
}

void BestTimeLabel::Start() {
    Refresh();
    if (auto* hub = GameManagerMS::Instance()) hub->AddListener(EVENT_TYPE::GAMEOVER, this);
}

void BestTimeLabel::OnEvent(EVENT_TYPE eventType, engine::Component*, const std::any& param) {
    const bool* won = std::any_cast<bool>(&param);
    if (eventType == EVENT_TYPE::GAMEOVER && won && *won) Refresh();
}

}  // namespace minesweeper
