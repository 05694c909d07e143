/*
 * Describes Word Scramble to the rest of the collection through one constant record that ties
 * together the scene list, tutorial, menu card and help pages. The card and help tables are
 * constexpr data at namespace scope, so they outlive anything that reads them through the record.
 */
#include "games/wordscramble/Game.h"

#include <string_view>

#include "games/wordscramble/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace Hexloom::WordGame {

namespace {
// Neighbouring string literals join into one page and only a comma starts the next, so a dropped
// comma merges two pages without a compile error.
constexpr std::string_view kHelpPages[] = {
    "Drag across neighbouring letters, diagonals too, to spell one of the hidden words. "
    "Lift your finger to check it: a word you found flies into its row at the top.",
    "Every letter on the board belongs to exactly one word: use them all to finish the "
    "level. Stuck? HINT shows a letter, the arrow button starts the board again.",
    "Finish the daily puzzle, or the last level of a category, to earn a hint.\n\nKeys: the "
    "arrows move a letter cursor, Return adds its letter and Return on the last letter checks "
    "the word. H for a hint, R to restart the board (Return confirms when found words would "
    "be lost), Tab for the buttons, Escape back to the games.",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"WordScramble", "Word Scramble", "Trace the hidden words", "WordScramble", 0, &tovani::DrawIcon<tovani::GameIcon::WordScramble>, 0},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program exits.
    static const tovani::GameInfo info{
        .name = "Word Scramble",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kScramble,
        // None: hints, finished levels and boards in play live in its save file.
        .stats = {},
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace Hexloom::WordGame
