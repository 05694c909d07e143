#include "games/crossword/Game.h"

#include "games/crossword/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace crossword {

namespace {
// The crossword keeps its progress and best times in its save file, not in
// the preference store, so it lists no statistics.

// A level button opens a puzzle with a click.
constexpr std::string_view kSoundTaps[] = {
    "SectionsButton",
    "CrosswordCanvas/Screens/Screen_sections/SectionsView/sectionContainer/Section0/"
    "buttonContainerMarker/ButtonPage/Level1",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Crossword", "Crossword", "Fill in the grid", "Crossword", 1, &tovani::DrawIcon<tovani::GameIcon::Crossword>, 10},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Crossword",
        .scenes = &Scenes,
        .help = nullptr,
        .stats = {},
        .cards = kCards,
        .soundTaps = kSoundTaps,
    };
    return info;
}

}  // namespace crossword
