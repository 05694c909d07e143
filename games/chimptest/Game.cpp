/*
 * Describes the chimp test to the rest of the collection in one constant record: the function for
 * its scenes, the help row and pages, the saved counters and the menu card. Game() hands out that
 * record, and the scene reads it back to fill its help panel.
 */
#include "games/chimptest/Game.h"

#include <string_view>

#include "games/chimptest/scene/ChimpKeys.h"
#include "games/chimptest/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace chimp {

namespace {
// The figures in these texts are typed by hand: 17 is kTotal, five numbers is kStartLevel and one
// second is kStudyTime. A change to those constants needs a change here.
constexpr std::string_view kHelpPages[] = {
    "Numbers appear on the grid. Remember where each one is.\n\nWhen they hide, tap the "
    "tiles in order: 1, then 2, then 3 and so on, before the time bar runs out.",
    "PROGRESSIVE: study as long as you like, then press START. Every trial won adds a "
    "number, up to 17; each win at 17 raises your multiplier.\n\nFIXED 5: five numbers, "
    "shown for one second. Your attempts, wins and the share won are kept.",
    "Keys: Space or Enter starts a trial or plays again, the arrows move a tile cursor "
    "and Enter presses the tile, P pauses and resumes, R plays again, Escape goes back to "
    "the menu.",
};

// The average ("ChimpScoreAverage") is worked out from the two counters.
constexpr tovani::StatInfo kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
    {keys::kMultiply, tovani::StatPolicy::BestHigh},
    {keys::kAttempts, tovani::StatPolicy::Counter},
    {keys::kWins, tovani::StatPolicy::Counter},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"ChimpTest", "Chimp Test", "Remember the numbers", "ChimpTest", 12, &tovani::DrawIcon<tovani::GameIcon::Chimp>, 120},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const tovani::GameInfo info{
        .name = "Chimp Test",
        .scenes = &Scenes,
        .help = &kTutorialInfo,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace chimp
