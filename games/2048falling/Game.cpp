/*
 * Describes Falling 2048 to the collection as a single read-only record. Game() ties the scene
 * list and tutorial to the tables above it, which hold the help texts, the one tracked statistic
 * and the menu card. Those tables have static storage, so references to them stay valid while the
 * program runs.
 */
#include "games/2048falling/Game.h"

#include <string_view>

#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace _2048FALLING {

namespace {
// Adjacent literals join into one page and only a comma ends it; dropping a comma would silently
// merge two pages.
constexpr std::string_view kHelpPages[] = {
    "Numbered tiles fall into the well one at a time. Drag sideways (or press the Left and "
    "Right arrow keys, or A and D) to steer the falling tile.",
    "A tile that lands next to tiles of its own number merges with them: two make double, "
    "three make triple, four make four times. Tiles above slide down and can merge again.",
    "NEXT shows the coming number; the faint square in the top row shows where it will "
    "appear. The game ends when a tile rests in the top row. P pauses, Space starts, Escape "
    "goes back to the menu.",
};

constexpr tovani::StatInfo kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Falling2048", "Falling 2048", "Drop tiles, merge on landing", "2048Falling", 5, &tovani::DrawIcon<tovani::GameIcon::Falling2048>, 10, "2048"},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call; later calls return the same object.
    static const tovani::GameInfo info{
        .name = "Falling 2048",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kFalling2048,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace _2048FALLING
