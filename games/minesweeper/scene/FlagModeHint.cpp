// The tap hint under the board; see FlagModeHint.h.
#include "games/minesweeper/scene/FlagModeHint.h"

#include "games/minesweeper/scene/GameManagerMS.h"

namespace minesweeper {

void FlagModeHint::LateUpdate() {
    if (!text || !GameManagerMS::IsInstance()) return;
    const std::string& wanted = GameManagerMS::Instance()->IsFlagMode ? flagHint : openHint;
    if (text->text != wanted) text->text = wanted;
}

}  // namespace minesweeper
