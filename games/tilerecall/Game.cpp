/*
 * Gathers the scenes, help pages, statistics and menu card of Tile Recall into one constant record
 * that the rest of the collection reads through Game().
 */
#include "games/tilerecall/Game.h"

#include <string_view>

#include "games/tilerecall/scene/RecallKeys.h"
#include "games/tilerecall/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace tilerecall {

namespace {
constexpr std::string_view kHelpPages[] = {
    "Some tiles flash open for a moment. Remember them.\n\nWhen they close, tap exactly those "
    "tiles. Each one found scores a point.",
    "Every level asks for one more tile, and now and then the grid grows.\n\nA tile that did "
    "not flash ends the game; the tiles you missed then show in amber.",
    "Keys: Space or Enter starts and plays again, the arrow keys move the ring over the grid, "
    "Space or Enter taps the tile under it, Escape goes back to the menu.",
};

// Uses the same key as the run's score keeper, so the statistics read the very value that play
// stores; a higher score is the better one.
constexpr tovani::StatInfo kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"TileRecall", "Tile Recall", "Recall the lit tiles", "TileRecall", 13, &tovani::DrawIcon<tovani::GameIcon::TileRecall>, 130},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The tables it refers to have static storage too and do not expire.
    static const tovani::GameInfo info{
        .name = "Tile Recall",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kTileRecall,
        .sound = tovani::SoundFamily::RunWide,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace tilerecall
