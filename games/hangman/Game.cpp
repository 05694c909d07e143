/*
 * Gathers what the collection needs to list and run Hangman into one record, which Game hands out
 * by reference. The tables are plain constants, and the scenes and the card's icon are given as
 * functions to call when needed.
 */
#include "games/hangman/Game.h"

#include <string_view>

#include "games/hangman/rules/HangmanRound.h"
#include "games/hangman/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace hangman {

namespace {
// The last page names the keys, so a change to the key handling needs a change of this text too.
constexpr std::string_view kHelpPages[] = {
    "Guess the hidden word one letter at a time. The topic above the gallows is a clue.",
    "Tap a letter. A right letter fills every place it appears; a wrong one adds a piece to "
    "the picture. Finish the word before the figure is complete.",
    "Keys: type a letter to try it, Enter or Space plays the next word once this one is "
    "over, and Escape goes back to the menu.",
};

constexpr tovani::StatInfo kStats[] = {
    {keys::kWinScore, tovani::StatPolicy::Counter},
    {keys::kLoseScore, tovani::StatPolicy::Counter},
};

// Its sounds come from the letter keys on screen: a right letter rings, a
// wrong one clicks.
constexpr std::string_view kSoundTaps[] = {"E", "T", "Q"};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Hangman", "Hangman", "Guess the word", "Hangman", 10, &tovani::DrawIcon<tovani::GameIcon::Hangman>, 100},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call and shared by later ones. The tables it draws on have static
    // storage, so anything in the record that refers to them stays valid.
    static const tovani::GameInfo info{
        .name = "Hangman",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kHangman,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
        .helpIcon = "question",
        .soundTaps = kSoundTaps,
    };
    return info;
}

}  // namespace hangman
