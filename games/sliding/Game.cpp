/*
 * Puts the puzzle's scenes, tutorial, best-time statistics, card and help text into one record for
 * the rest of the app. The texts and the card are compile-time tables, and Game() hands out a
 * reference to a single record made from them.
 */
#include "games/sliding/Game.h"

#include <string_view>

#include "games/sliding/scene/Scenes.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "kit/GameIcons.h"
#include "kit/LevelBestTimes.h"

namespace sliding {

namespace {
constexpr std::string_view kHelpPages[] = {
    "The picture is cut into pieces and one is missing. Tap a piece beside the gap to slide "
    "it in, or drag it there.\n\nPut every piece back where it belongs to finish the picture.",
    "The clock runs from the start; every level keeps its best time. The numbers on the "
    "pieces help: switch them off below the board for a harder game (from the next game on).",
    "Keys: the arrow keys slide the piece beside the gap into it (Left moves the piece to the "
    "right of the gap), Escape goes back to the menu.",
    "U or Ctrl+Z slides the last piece back; R, Ctrl+Y or Ctrl+Shift+Z slides it again. N or "
    "F2 opens RESTART. A puzzle you leave is kept, clock and all, for next time.",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"SlidingPuzzle", "Sliding Puzzle", "Slide tiles into place", "SlidingPuzzle", 9, &tovani::DrawIcon<tovani::GameIcon::Sliding>, 90},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // A function-local static is built on the first call, once even if threads race for it, and
    // callers can keep the reference for the rest of the run. The tables above have static storage
    // too, so pointing at them is fine.
    static const tovani::GameInfo info = tovani::kit::InfoOf({
        .name = "Sliding Puzzle",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kSliding,
        .bestTimes = tovani::kit::kBestTimeStats<keys::kBestTime>,
        .cards = kCards,
        .helpPages = kHelpPages,
    });
    return info;
}

}  // namespace sliding
