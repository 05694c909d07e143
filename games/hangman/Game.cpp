#include "games/hangman/Game.h"

#include "games/hangman/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace hangman {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Hangman", "Hangman", "Guess the word", "Hangman", 10, &tovani::DrawIcon<tovani::GameIcon::Hangman>, 100},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Hangman",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kHangman,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace hangman
