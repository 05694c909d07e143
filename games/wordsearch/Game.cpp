#include "games/wordsearch/Game.h"

#include <string_view>

#include "games/wordsearch/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace wordsearch {

namespace {
constexpr std::string_view kHelpPages[] = {
    "Every word in the list is hidden in the grid, in a straight line: across, down or "
    "diagonally, forwards or backwards.",
    "Press on the first letter of a word and drag to its last letter. A found word stays "
    "marked and gets a tick in the list.",
    "Keys: the arrow keys move the ring, Space or Enter starts a line and ends it, "
    "Backspace takes back the last word (as UNDO does), Enter starts the next puzzle when "
    "one is done, and Escape goes back to the menu.",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"WordSearch", "Word Search", "Find every word", "WordSearch", 7, &tovani::DrawIcon<tovani::GameIcon::WordSearch>, 70},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Word Search",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kWordSearch,
        // None: it stores only where the player is ("category" and each
        // category's next puzzle), which clear-scores removes with the rest.
        .stats = {},
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace wordsearch
