/*
 * Gathers the constant tables of help text, statistics and menu cards into one GameInfo record and
 * hands it out by reference. The scene builder reads the same record to fill its help panel, so a
 * change to the pages here shows there too.
 */
#include "games/2048classic/Game.h"

#include <string_view>

#include "games/2048classic/scene/Scenes.h"
#include "games/2048classic/scene/ScoreTracker2048C.h"
#include "kit/GameIcons.h"

namespace classic2048 {

namespace {
// Adjacent literals join into one page and a comma ends it, so a missing comma would silently
// merge two pages.
constexpr std::string_view kHelpPages[] = {
    "Swipe up, down, left or right, or press the arrow keys. Every tile slides as far as it "
    "can go.",
    "When two tiles with the same number touch, they merge into one. Each merge adds the new "
    "tile's value to your score.",
    "After every move a new 2 or 4 appears. Make a 2048 tile to win. The game is over when the "
    "board is full and no neighbours match.",
    "U or Ctrl+Z takes back a move, as many as you like; R, Ctrl+Y or Ctrl+Shift+Z makes it "
    "again. N or F2 starts a new game. A game you leave is kept for next time.",
    "Choose the size of the board with the buttons beneath it, or press 3, 4, 5 or 6. "
    "Each size keeps its own best score.",
};

constexpr tovani::StatInfo kStats[] = {
    {kHighScoreKey, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"2048", "2048", "Classic and falling", "", 5, &tovani::DrawIcon<tovani::GameIcon::Game2048>, 50},
    {"Classic2048", "Classic 2048", "Slide and merge to 2048", "Quorvel/Scenes/2048Classic", 5, &tovani::DrawIcon<tovani::GameIcon::Classic2048>, 0, "2048"},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built once, on the first call, and shared by later ones. The designators must keep the order
    // in which GameInfo declares its members.
    static const tovani::GameInfo info{
        .name = "Classic 2048",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kClassic2048,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace classic2048
