// Whole word-search puzzles on the scene: the category list, a puzzle found word by word with
// lines, undo, the done panel and the stored progress through to a category's last puzzle.
#include <cstdlib>

#include "WordSearchFixture.h"
#include "engine/ui/Controls.h"

namespace wordsearch::test {
namespace {

// The label's number is the word's index in the word list, so word 3 is looked up under
// wordLabel3. Labels and words must keep the same order for this to read the right checkmark.
bool CheckShown(WordSearchGame& g, size_t word) {
    return g.h.IsActive("GameUI/LowerPanelCntrl/wordLabelList/wordLabel" + std::to_string(word) +
                        "/checkmarkHolder/labelCheckmark");
}

// Progress is zero-based, under a key that begins with the category's index, while "category"
// holds that index plus one and 0 stands for the list. Choosing category 2 therefore uses "2Word
// Search Level" and later leaves 3 in "category".
TEST(WordSearchScene, APuzzleFoundWordByWordIsStoredAndLeadsToTheNext) {
    WordSearchGame g(11);
    g.Load();
    EXPECT_TRUE(g.h.IsActive("categoryPanel"));
    EXPECT_FALSE(g.h.IsActive("LowerPanelCntrl"));
    g.ChooseCategory(2);
    const std::string name = g.game().categories[2].name;
    EXPECT_EQ(g.h.TextOf("levelLabel"), name);
    EXPECT_EQ(g.h.TextOf("progressLabel"),
              "PUZZLE 1 OF " + std::to_string(g.game().categories[2].wordPuzzles.size()));
    g.WaitForPlay();
    WordSearch& game = g.game();
    const int size = game.categories[2].wordPuzzles[0].size;
    ASSERT_EQ(game.size, size);
    ASSERT_EQ(static_cast<int>(game.characters.size()), size * size);
    EXPECT_NE(g.h.Find("Cell0_0"), nullptr);
    EXPECT_NE(g.h.Find("Cell" + std::to_string(size - 1) + "_" + std::to_string(size - 1)),
              nullptr);
    // This is a copy, so its found flags stay as they are now. The positions serve the drawing
    // below, and progress is read afresh from the word list.
    const auto words = game.wordList().words();
    ASSERT_EQ(words.size(), static_cast<size_t>(game.categories[2].wordPuzzles[0].numberOfWords));
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(g.h.TextOf("GameUI/LowerPanelCntrl/wordLabelList/wordLabel" + std::to_string(i) +
                             "/word"),
                  words[i].word);
        EXPECT_FALSE(CheckShown(g, i));
        // Strictly less: on a grid of size 8 the longest word allowed has seven letters.
        EXPECT_LT(static_cast<int>(words[i].word.size()), size);
    }

    // A line that joins no word's ends vanishes.
    g.Line(words[0].startPosition, words[0].startPosition == 0 ? 1 : 0);
    EXPECT_EQ(g.KeptLines(), 0);
    EXPECT_EQ(game.wordList().FoundCount(), 0);

    // FindAll draws word 0 from its end to its start, so the full count below also shows that a
    // word counts in either direction.
    g.FindAll();
    EXPECT_EQ(game.wordList().FoundCount(), static_cast<int>(words.size()));
    EXPECT_EQ(g.KeptLines(), static_cast<int>(words.size()));
    for (size_t i = 0; i < words.size(); ++i) EXPECT_TRUE(CheckShown(g, i)) << words[i].word;
    EXPECT_TRUE(game.levelDone);
    EXPECT_EQ(g.LastSound(), "win");
    // Checked before the panel appears: puzzle index 1 is stored when the last word is found, not
    // when the button is pressed.
    EXPECT_EQ(g.h.prefs().GetInt("2Word Search Level", -1), 1);
    // The done panel comes a moment later.
    g.h.StepSeconds(1);
    ASSERT_TRUE(g.h.IsActive("endPanelForDone"));
    EXPECT_EQ(g.h.TextOf("GameUI/endPanelForDone/Card/NextPuzzle"), "NEXT PUZZLE");
    EXPECT_TRUE(g.h.IsActive("GameUI/endPanelForDone/Card/ShowCategories"));

    ASSERT_TRUE(g.h.TapObject("GameUI/endPanelForDone/Card/NextPuzzle"));
    g.h.Step(2);
    EXPECT_EQ(g.h.prefs().GetInt("category", -1), 3);
    EXPECT_FALSE(g.h.IsActive("categoryPanel"));
    // The first eleven characters are exactly "PUZZLE 2 OF", which leaves the category's total out
    // of the comparison.
    EXPECT_EQ(g.h.TextOf("progressLabel").substr(0, 11), "PUZZLE 2 OF");
    g.WaitForPlay();
    // The game is looked up again rather than read through the earlier reference, so the check
    // does not rely on the same object serving the next puzzle.
    EXPECT_EQ(g.game().size, g.game().categories[2].wordPuzzles[1].size);
}

TEST(WordSearchScene, UndoTakesBackTheLastWordAndItsCheckmark) {
    WordSearchGame g(12);
    // Stored before Load, the value 1 opens categories[0] directly, with no tap on the list.
    g.h.prefs().SetInt("category", 1);
    g.Load();
    g.WaitForPlay();
    const auto words = g.game().wordList().words();
    // Word 1 rather than word 0, so a label, checkmark or undo tied to the first entry would fail
    // here.
    g.Line(words[1].startPosition, words[1].endPosition);
    g.h.StepSeconds(0.1);
    EXPECT_TRUE(g.h.IsActive("wordEffectLabel"));
    EXPECT_EQ(g.h.TextOf("wordEffectLabel"), words[1].word);
    EXPECT_EQ(g.LastSound(), "bingo");
    ASSERT_EQ(g.KeptLines(), 1);
    // A kept line is named after its two cells: a word from cell 12 to cell 15 gives "12-15".
    EXPECT_EQ(g.drawer().lines[0]->name,
              std::to_string(words[1].startPosition) + "-" + std::to_string(words[1].endPosition));
    EXPECT_TRUE(CheckShown(g, 1));
    // The same word again keeps no second line.
    g.Line(words[1].endPosition, words[1].startPosition);
    EXPECT_EQ(g.KeptLines(), 1);

    ASSERT_TRUE(g.h.TapObject("undo"));
    g.h.Step();
    // One undo leaves no line, which also confirms that the repeated word added nothing to take
    // back.
    EXPECT_EQ(g.KeptLines(), 0);
    // The copy in words was made before the line was drawn and cannot show the change, so the live
    // list is asked.
    EXPECT_FALSE(g.game().wordList().words()[1].found);
    EXPECT_FALSE(CheckShown(g, 1));
    // The effect label hides after its time.
    g.h.StepSeconds(1.5);
    EXPECT_FALSE(g.h.IsActive("wordEffectLabel"));

    // Backspace undoes too.
    g.Line(words[0].startPosition, words[0].endPosition);
    EXPECT_EQ(g.KeptLines(), 1);
    g.h.Key(engine::KeyCode::Backspace);
    // No step comes between the key and this check, so the undo must be complete when Key returns.
    EXPECT_EQ(g.KeptLines(), 0);
    EXPECT_FALSE(g.game().wordList().words()[0].found);
}

TEST(WordSearchScene, AfterTheLastPuzzleTheListReturnsAndTheSamePuzzleIsPlayedAgain) {
    WordSearchGame g(13);
    g.Load();
    // The last index comes from the loaded categories, so it can be stored only after Load.
    // Choosing the category must then read the stored level, not one remembered from loading.
    const int last = static_cast<int>(g.game().categories[0].wordPuzzles.size()) - 1;
    g.h.prefs().SetInt("0Word Search Level", last);
    g.ChooseCategory(0);
    g.WaitForPlay();
    EXPECT_EQ(g.game().size, 14);
    g.FindAll();
    g.h.StepSeconds(1);
    ASSERT_TRUE(g.h.IsActive("endPanelForDone"));
    EXPECT_TRUE(g.game().backToMenu);
    // The level stays at the last index instead of moving one past it, where there is no puzzle:
    // with ten puzzles it stays 9.
    EXPECT_EQ(g.h.prefs().GetInt("0Word Search Level", -1), last);
    EXPECT_EQ(g.h.TextOf("GameUI/endPanelForDone/Card/NextPuzzle"), "CATEGORIES");
    // One CATEGORIES button, not two alike, and the card fits what is left.
    EXPECT_FALSE(g.h.IsActive("GameUI/endPanelForDone/Card/ShowCategories"));
    engine::GameObject* card = g.h.Find("GameUI/endPanelForDone/Card");
    const engine::Rect next =
        g.h.Find("GameUI/endPanelForDone/Card/NextPuzzle")->transform()->WorldRect();
    // The card must reach below the button, but by less than one button height. With the button's
    // lower edge at 100 and a height of 60, the card's lower edge must lie between 40 and 100.
    EXPECT_LT(card->transform()->WorldRect().yMin(), next.yMin());
    EXPECT_GT(card->transform()->WorldRect().yMin(), next.yMin() - next.height);
    // Enter acts as the panel's first button.
    g.h.Key(engine::KeyCode::Return);
    g.h.Step(2);
    EXPECT_EQ(g.h.prefs().GetInt("category", -1), 0);
    EXPECT_TRUE(g.h.IsActive("categoryPanel"));
    g.ChooseCategory(0);
    EXPECT_EQ(g.h.TextOf("progressLabel"),
              "PUZZLE " + std::to_string(last + 1) + " OF " + std::to_string(last + 1));
}

TEST(WordSearchScene, LinesWaitForTheStartOverlayAndTheHelpPanel) {
    WordSearchGame g(14);
    g.h.prefs().SetInt("category", 4);
    // Replaces the 1 stored by the fixture's constructor, and must do so before Load for the
    // tutorial to open.
    g.h.prefs().SetInt("WordSearchfirstlaunch", 0);
    g.Load();
    EXPECT_TRUE(g.h.IsActive("WordSearchtutorial"));
    // WaitForPlay looks at the grid, the fade and the generation but not at the tutorial, so it
    // returns with the panel still open. The refused line below is then down to the panel and not
    // the overlay.
    g.WaitForPlay();
    const auto words = g.game().wordList().words();
    g.Line(words[0].startPosition, words[0].endPosition);
    EXPECT_EQ(g.game().wordList().FoundCount(), 0);
    EXPECT_EQ(g.KeptLines(), 0);
    ASSERT_TRUE(g.h.TapObject("CloseWordSearchtutorial"));
    g.h.Step();
    g.Line(words[0].startPosition, words[0].endPosition);
    EXPECT_EQ(g.game().wordList().FoundCount(), 1);
}

TEST(WordSearchScene, DamagedStoredValuesAreClampedWithALogLine) {
    // The list field says whether the category list is expected. A bad category falls back to the
    // list, while a bad level still starts a puzzle.
    struct Case {
        int category;
        int level;
        bool list;
        const char* log;
    };
    const Case cases[] = {
        {99, 0, true, "names no category"},
        {-4, 0, true, "names no category"},
        {1, 500, false, "is out of range"},
        {1, -9, false, "is out of range"},
    };
    for (const Case& c : cases) {
        WordSearchGame g(15);
        g.h.prefs().SetInt("category", c.category);
        g.h.prefs().SetInt("0Word Search Level", c.level);
        g.Load();
        EXPECT_TRUE(g.h.log().Contains(c.log)) << c.category << " " << c.level;
        EXPECT_EQ(g.h.IsActive("categoryPanel"), c.list);
        if (!c.list) {
            const int puzzles = static_cast<int>(g.game().categories[0].wordPuzzles.size());
            // A negative level goes to the first puzzle and one too large to the last: with ten
            // puzzles, -9 becomes 0 and 500 becomes 9.
            const int expected = c.level < 0 ? 0 : puzzles - 1;
            EXPECT_EQ(g.game().level, expected);
            // The corrected level must be written back as well, replacing the damaged one in the
            // preferences.
            EXPECT_EQ(g.h.prefs().GetInt("0Word Search Level", -1), expected);
            g.WaitForPlay();
        }
    }
}

}  // namespace
}  // namespace wordsearch::test

namespace wordsearch::test {
namespace {

// Arrow presses that take the keyboard cursor from one cell to another.
void MoveCursor(WordSearchGame& g, int from, int to) {
    const int size = g.game().size;
    // A cell index is row * size + column. On a grid of size 10, going from 12 to 45 gives dx = 5
    // - 2 = 3 and dy = 4 - 1 = 3, so three presses right and three down.
    const int dx = to % size - from % size, dy = to / size - from / size;
    for (int i = 0; i < std::abs(dx); ++i)
        g.h.Key(dx > 0 ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow);
    for (int i = 0; i < std::abs(dy); ++i)
        g.h.Key(dy > 0 ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow);
}

TEST(WordSearchScene, TheKeyboardCursorMarksWordsToo) {
    WordSearchGame g(17);
    g.h.prefs().SetInt("category", 8);
    g.Load();
    g.WaitForPlay();
    EXPECT_FALSE(g.h.IsActive("cursor"));  // until the keyboard is used
    g.h.Key(engine::KeyCode::RightArrow);
    g.h.Key(engine::KeyCode::LeftArrow);
    EXPECT_TRUE(g.h.IsActive("cursor"));
    const auto words = g.game().wordList().words();
    // The starting cell is read from the drawer after the two presses, so the test assumes nothing
    // about where the cursor first appears.
    int at = g.drawer().cursorCell;
    for (size_t i = 0; i < words.size(); ++i) {
        MoveCursor(g, at, words[i].startPosition);
        // Space marks one end and Return the other, which covers both keys.
        g.h.Key(engine::KeyCode::Space);
        MoveCursor(g, words[i].startPosition, words[i].endPosition);
        g.h.Key(engine::KeyCode::Return);
        at = words[i].endPosition;
        // The cursor must stay on the word's last cell after marking, because the next MoveCursor
        // counts its presses from there.
        EXPECT_EQ(g.drawer().cursorCell, at);
        EXPECT_TRUE(g.game().wordList().words()[i].found) << words[i].word;
    }
    EXPECT_TRUE(g.game().levelDone);
    EXPECT_EQ(g.KeptLines(), static_cast<int>(words.size()));
    g.h.StepSeconds(1);
    EXPECT_FALSE(g.h.IsActive("cursor"));
    EXPECT_EQ(g.h.prefs().GetInt("7Word Search Level", -1), 1);  // "category" k plays k - 1
}

}  // namespace
}  // namespace wordsearch::test
