#include "games/chimptest/Game.h"

#include "games/chimptest/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace chimp {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"ChimpTest", "Chimp Test", "Remember the numbers", "ChimpTest", 12, &tovani::DrawIcon<tovani::GameIcon::Chimp>, 120},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Chimp Test",
        .scenes = &Scenes,
        .help = nullptr,
        .sound = tovani::SoundFamily::Own,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace chimp
