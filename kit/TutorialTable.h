// The first-launch help panels of the games, as data: for each game the
// tutorial class, the field that holds its panel, its preference key, the
// open and close handler names and what is particular to it. The classes
// in Tutorials.h each take their row from here; the panel builder names the
// panel after `panelField` and its buttons after the handlers.
#pragma once

#include <span>
#include <string_view>

namespace tovani {

enum class TutorialParticular {
    None,
    FreezesTime,      // time scale 0 while the panel is up, 1 after closing
    BoardStartPiece,  // a second object `BoardStartPiece` is hidden while the panel is up
    ZoomImage,  // OpenZoomHelpImage / CloseZoomHelpImage show a second object `ZoomImageSoduku`
};

struct TutorialInfo {
    std::string_view game;
    std::string_view className;
    std::string_view panelField;
    std::string_view key;  // int flag: absent or 0 = not yet seen, 1 = seen
    std::string_view openHandler;
    std::string_view closeHandler;
    TutorialParticular particular;
};

namespace tutorials {
// clang-format off
inline constexpr TutorialInfo kScramble     {"Word Scramble",  "ScrambleTutorial",      "TutorialScramble",    "TutorialScramble",       "OpenSlidingtutorial",    "CloseSlidingtutorial",    TutorialParticular::None};
inline constexpr TutorialInfo kMinesweeper  {"Minesweeper",    "MSTutorial",            "MStutorial",          "MSfirstlaunch",          "OpenMStutorial",         "CloseMStutorial",         TutorialParticular::None};
inline constexpr TutorialInfo kSudoku       {"Sudoku",         "SudokuTutorial",        "Sudokututorial",      "Sudokufirstlaunch",      "OpenSudokututorial",     "CloseSudokututorial",     TutorialParticular::ZoomImage};
inline constexpr TutorialInfo kClassic2048  {"Classic 2048",   "Tutorial2048Classic",   "Classic2048Tutorial", "Classic2048firstlaunch", "OpenSlidingtutorial",    "CloseSlidingtutorial",    TutorialParticular::None};
inline constexpr TutorialInfo kFalling2048  {"Falling 2048",   "Tutorial2048Falling",   "Falling048Tutorial",  "Falling048Tutorial",     "OpenSlidingtutorial",    "CloseSlidingtutorial",    TutorialParticular::FreezesTime};
inline constexpr TutorialInfo kColorBlocks  {"Color Blocks",   "BlockTutorial",         "BlocksTutorial",      "BlocksTutorial",         "OpenSlidingtutorial",    "CloseSlidingtutorial",    TutorialParticular::None};
inline constexpr TutorialInfo kWordSearch   {"Word Search",    "WordSearchTutorial",    "WordSearchtutorial",  "WordSearchfirstlaunch",  "OpenWordSearchtutorial", "CloseWordSearchtutorial", TutorialParticular::None};
inline constexpr TutorialInfo kMemory       {"Memory",         "memoryTutorial",        "Memorytutorial",      "Memoryfirstlaunch",      "OpenMemorytutorial",     "CloseMemorytutorial",     TutorialParticular::None};
inline constexpr TutorialInfo kSliding      {"Sliding puzzle", "SlidingPuzzleTutorial", "Slidingtutorial",     "Slidingfirstlaunch",     "OpenSlidingtutorial",    "CloseSlidingtutorial",    TutorialParticular::None};
inline constexpr TutorialInfo kHangman      {"Hangman",        "HangTutorial",          "HangMantutorial",     "HangManfirstlaunch",     "OpenHangMantutorial",    "CloseHangMantutorial",    TutorialParticular::BoardStartPiece};
inline constexpr TutorialInfo kEnergyLink   {"Energy-link",    "DotsTutorial",          "Dotstutorial",        "Dotsfirstlaunch",        "OpenDotstutorial",       "CloseDotstutorial",       TutorialParticular::None};
inline constexpr TutorialInfo kTileRecall   {"Tile recall",    "BrainTutorial",         "BrainTraintutorial",  "BrainTrainfirstlaunch",  "OpenBrainTraintutorial", "CloseBrainTraintutorial", TutorialParticular::None};
// clang-format on

inline constexpr TutorialInfo kAll[] = {kScramble,    kMinesweeper, kSudoku,     kClassic2048,
                                        kFalling2048, kColorBlocks, kWordSearch, kMemory,
                                        kSliding,     kHangman,     kEnergyLink, kTileRecall};
}  // namespace tutorials

inline std::span<const TutorialInfo> TutorialTable() {
    return tutorials::kAll;
}

// The chimp test keeps its own flag inside its game controller; clearing
// scores removes it with every other key.
inline constexpr const char* kChimpFirstLaunchKey = "chimpfirstlaunch";

}  // namespace tovani
