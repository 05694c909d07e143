// Every game's theme: each pair of colours the kit's builders draw text
// with (a label on the page, a button's face and label, a panel's title and
// values) reads at 4.5 : 1 or better, so a field a theme forgets to set
// cannot leave dark text on a dark button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/2048classic/scene/Palette2048C.h"
#include "games/2048classic/scene/TileStyleHolder2048C.h"
#include "games/2048falling/scene/Palette2048.h"
#include "games/chimptest/scene/ChimpPalette.h"
#include "games/colorblocks/scene/BlocksPalette.h"
#include "games/crossword/scene/CrosswordPalette.h"
#include "games/energylink/scene/EnergyPalette.h"
#include "games/hangman/scene/HangmanPalette.h"
#include "games/memory/scene/MemoryPalette.h"
#include "games/minesweeper/scene/MSPalette.h"
#include "games/sliding/scene/SlidingPalette.h"
#include "games/sudoku/scene/SudokuPalette.h"
#include "games/template/scene/LightsPalette.h"
#include "games/trivia/scene/TriviaPalette.h"
#include "games/wordscramble/scene/WordScramblePalette.h"
#include "games/wordsearch/scene/WordSearchPalette.h"
#include "kit/Theme.h"
#include "tests/screens/TextContrast.h"

namespace screens_test {
namespace {

using tovani::kit::Theme;

struct NamedTheme {
    const char* game;
    Theme theme;
};

TEST(ThemeContrast, EveryPairTheKitDrawsReads) {
    const NamedTheme themes[] = {
        {"start menu", Theme::Hub()},
        {"word scramble", Hexloom::WordGame::palette::kTheme},
        {"crossword", crossword::palette::kTheme},
        {"trivia", Orbet::palette::kTheme},
        {"minesweeper", minesweeper::palette::kTheme},
        {"sudoku", sudoku::palette::kTheme},
        {"classic 2048", classic2048::palette::kTheme},
        {"falling 2048", _2048FALLING::palette::kTheme},
        {"color blocks", colorblocks::palette::kTheme},
        {"word search", wordsearch::palette::kTheme},
        {"memory", memory::palette::kTheme},
        {"sliding", sliding::palette::kTheme},
        {"hangman", hangman::palette::kTheme},
        {"energy-link", energylink::palette::kTheme},
        {"chimp test", chimp::palette::kTheme},
        {"template", lights::palette::kTheme},
    };
    struct Pair {
        const char* what;
        engine::Color Theme::*ink;
        engine::Color Theme::*ground;
    };
    const Pair pairs[] = {
        {"text on the page", &Theme::text, &Theme::background},
        {"text on the top bar", &Theme::text, &Theme::bar},
        {"text on a round button", &Theme::text, &Theme::card},
        {"a secondary button", &Theme::text, &Theme::cardHigh},
        {"text on a panel", &Theme::text, &Theme::panel},
        {"a note on the page", &Theme::textMuted, &Theme::background},
        {"a note on a panel", &Theme::textMuted, &Theme::panel},
        {"a primary button", &Theme::accentText, &Theme::accent},
        {"a best score on a panel", &Theme::accent, &Theme::panel},
        {"a win title on a panel", &Theme::win, &Theme::panel},
        {"a loss title on a panel", &Theme::lose, &Theme::panel},
    };
    for (const NamedTheme& t : themes)
        for (const Pair& p : pairs) {
            const double ratio = ContrastRatio(t.theme.*p.ink, t.theme.*p.ground);
            EXPECT_GE(ratio, 4.5) << t.game << ": " << p.what << " (" << (t.theme.*p.ink).ToHex()
                                  << " on " << (t.theme.*p.ground).ToHex() << ")";
        }
}

// The numbers on the tiles are what these games are about: every value's
// number on its tile, not only those a first screen happens to show.
TEST(ThemeContrast, EveryTileNumberReads) {
    for (const classic2048::TileStyle& t : classic2048::ClassicTileStyles())
        EXPECT_GE(ContrastRatio(t.TextColor, t.TileColor), 4.5) << "Classic 2048 tile " << t.Number;
    for (int n = 1; n <= 17; ++n) {
        const chimp::palette::TileColors c = chimp::palette::ForNumber(n);
        EXPECT_GE(ContrastRatio(c.text, c.tile), 4.5) << "chimp test number " << n;
    }
}

}  // namespace
}  // namespace screens_test
