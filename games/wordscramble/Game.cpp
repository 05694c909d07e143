#include "games/wordscramble/Game.h"

#include "games/wordscramble/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace Hexloom::WordGame {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"WordScramble", "Word Scramble", "Trace the hidden words", "WordScramble", 0, &tovani::DrawIcon<tovani::GameIcon::WordScramble>, 0},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Word Scramble",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kScramble,
        .sound = tovani::SoundFamily::OneChannel,
        // None: hints, finished levels and boards in play live in its save file.
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace Hexloom::WordGame
