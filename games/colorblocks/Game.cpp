/*
 * Describes Color Blocks to the collection through one constant record that ties together its
 * scenes, help, sound family, stored statistics, menu card and help texts. The tables are
 * file-level constants, so the references the record keeps to them stay valid for the whole run.
 */
#include "games/colorblocks/Game.h"

#include <string_view>

#include "games/colorblocks/scene/BlocksKeys.h"
#include "games/colorblocks/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace colorblocks {

namespace {
// Adjacent string literals join into one, so only the commas separate pages: these lines make
// four. A comma lost at the end of a page would merge it with the next.
constexpr std::string_view kHelpPages[] = {
    "Drag a piece from the bar onto the board. It drops in when every square lands on a free "
    "cell; the shaded cells show where it will go.",
    "Tap a piece to turn it a quarter turn. Keys: Left and Right choose a piece, Enter lifts "
    "it over the board, the arrows move it, R turns it, Enter drops it and Backspace puts it "
    "back. 1, 2 or 3 turn the piece in that slot; P pauses.",
    "Three or more squares of one colour touching side by side vanish, one point each. A new "
    "bar comes when all three pieces are placed.",
    "The game ends when no piece of the bar fits anywhere, in any turn. Spend coins on new "
    "block skins from the start screen. Escape goes back to the start menu.",
};

constexpr tovani::StatInfo kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"ColorBlocks", "Color Blocks", "Place and clear pieces", "ColorBlocks", 6, &tovani::DrawIcon<tovani::GameIcon::ColorBlocks>, 60},
};
// clang-format on
}  // namespace

// The record is built on the first call, and each call returns the same object.
const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Color Blocks",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kColorBlocks,
        .sound = tovani::SoundFamily::RunWide,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace colorblocks
