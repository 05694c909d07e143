// Board files, board ids, fresh states, adjacency, tracing, CheckBoard and the trace solver.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/wordscramble/rules/BoardBuilder.h"
#include "games/wordscramble/rules/BoardState.h"
#include "games/wordscramble/rules/LetterSelection.h"
#include "games/wordscramble/rules/TraceSolver.h"
#include "games/wordscramble/rules/WordBoard.h"

using namespace Hexloom::WordGame;

namespace {

// 3 x 3:  C A T      Words in straight rows, which the builder never makes; as a
//         D O G      hand-made fixture it keeps the cases readable. Cell 6 is empty.
//         . E N
const char* kBoard = "Test_0,3,CAT_DOG_EN,11C11A11T11D11O11G00.11E11N";

WordBoard Board() {
    return *ParseWordBoard(kBoard);
}

}  // namespace

TEST(FormatBoardId, JoinsWithUnderscoreAndReplacesSpaces) {
    struct Case {
        const char* category;
        int index;
        const char* id;
    } cases[] = {{"Fruit 2", 0, "Fruit_2_0"},
                 {"DailyPuzzle", 3, "DailyPuzzle_3"},
                 {"Animals", 19, "Animals_19"},
                 {"A  B", 1, "A__B_1"}};
    for (const Case& c : cases) EXPECT_EQ(FormatBoardId(c.category, c.index), c.id) << c.category;
}

TEST(ParseWordBoard, ReadsFieldsAndCells) {
    WordBoard b = Board();
    EXPECT_EQ(b.id, "Test_0");
    EXPECT_EQ(b.size, 3);
    EXPECT_EQ(b.words, (std::vector<std::string>{"CAT", "DOG", "EN"}));
    ASSERT_EQ(b.wordTiles.size(), 9u);
    EXPECT_TRUE(b.wordTiles[4].hasLetter);
    EXPECT_EQ(b.wordTiles[4].letter, 'O');
    EXPECT_FALSE(b.wordTiles[6].hasLetter);
    EXPECT_EQ(b.wordTiles[6].letter, '\0');
    auto again = ParseWordBoard(WriteWordBoard(b));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->words, b.words);
    EXPECT_EQ(WriteWordBoard(*again), WriteWordBoard(b));
    // Extra fields and a final newline are ignored.
    EXPECT_TRUE(ParseWordBoard(std::string(kBoard) + ",extra\n"));
    EXPECT_TRUE(ParseWordBoard(std::string(kBoard) + "\r\n"));
}

TEST(ParseWordBoard, RefusesBoardsTheGameCannotPlay) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "no fields"},
        {"X_0,2,AB", "three fields"},
        {"X_0,0,AB,", "size 0"},
        {"X_0,-2,AB,11A11B11C11D", "negative size"},
        {"X_0,2x,AB,11A11B11C11D", "size with trailing text"},
        {"X_0,99,AB,11A", "size too large"},
        {"X_0,2,AB,11A11B11C", "three cells for 2 x 2"},
        {"X_0,2,AB,11A11B11C11D11E", "five cells for 2 x 2"},
        {"X_0,2,AB__CD,11A11B11C11D", "empty word"},
        {"X_0,2,AB_AB,11A11B11A11B", "the same word twice"},
        {"X_0,2,AB,11A11 11C11D", "a letter cell holding a space"},
        {"X_0,2,AB,11A11\"11C11D", "a letter cell holding a double quote"},
        // "É" is two bytes: the cells still count four, the first letter is half of it.
        {"X_0,2,\xC3\x89"
         "BCD,11\xC3\x89"
         "11B11C11D",
         "a UTF-8 letter in a cell and a word"},
        {"X_0,2,\xC3\x89"
         "B,11A11B11C11D",
         "a UTF-8 letter in a word"},
        {"X_0,2,AB,11\xC3"
         "11B11C11D",
         "a byte outside ASCII in a cell"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseWordBoard(c.text, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

TEST(BoardState, FreshStateFromBoard) {
    BoardState s = CreateNewBoardState(Board());
    EXPECT_EQ(s.wordBoardId, "Test_0");
    EXPECT_EQ(s.foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s.tileStates[0], TileState::UsedButNotFound);
    EXPECT_EQ(s.tileStates[6], TileState::NotUsed);
    EXPECT_EQ(s.tileLetters[6], '\0');
    EXPECT_EQ(s.nextHintIndex, 0);
    EXPECT_TRUE(s.hintLettersShown.empty());
    EXPECT_TRUE(ValidateBoardState(s));
}

TEST(IsAdjacent, EightNeighboursOnly) {
    // 4 x 4, cell 5 is (row 1, col 1).
    struct Case {
        int a, b;
        bool adjacent;
    } cases[] = {{5, 0, true},   {5, 1, true},   {5, 2, true},  {5, 4, true},  {5, 6, true},
                 {5, 8, true},   {5, 9, true},   {5, 10, true}, {5, 5, false}, {5, 7, false},
                 {5, 13, false}, {5, 15, false}, {3, 4, false},  // row wrap is no neighbour
                 {7, 8, false},  {0, 15, false}, {12, 9, true}};
    for (const Case& c : cases) EXPECT_EQ(IsAdjacent(c.a, c.b, 4), c.adjacent) << c.a << "," << c.b;
}

namespace {

LetterSelection Selection(const BoardState& s) {
    LetterSelection sel;
    std::vector<std::string> found;
    for (size_t i = 0; i < s.words.size(); ++i)
        if (s.foundWords[i]) found.push_back(s.words[i]);
    std::vector<char> letters = s.tileLetters;
    for (size_t i = 0; i < letters.size(); ++i)
        if (s.tileStates[i] != TileState::UsedButNotFound) letters[i] = '\0';
    sel.Setup(s.wordBoardSize, letters, s.words, found);
    return sel;
}

}  // namespace

TEST(LetterSelection, TracesTable) {
    struct Case {
        std::vector<int> trace;
        const char* spelled;  // what the selection holds before the finger lifts
        bool found;
        const char* why;
    } cases[] = {
        {{0, 1, 2}, "CAT", true, "a row"},
        {{3, 4, 5}, "DOG", true, "another row"},
        {{2, 1, 0}, "TAC", false, "backwards spells nothing"},
        {{0, 2}, "C", false, "a jump over a cell is not taken"},
        {{0, 1, 0, 2}, "CAT", true, "going back over a selected tile does nothing"},
        {{7, 8}, "EN", true, "a word of the bottom row"},
        {{7, 6, 8}, "EN", true, "the empty cell is never taken"},
        {{6}, "", false, "a tap on the empty cell"},
        {{0, 4, 8}, "CON", false, "diagonals are taken but CON is no word"},
        {{3, 4, 5, 4}, "DOG", true, "a tile cannot be used twice"},
    };
    for (const Case& c : cases) {
        LetterSelection sel = Selection(CreateNewBoardState(Board()));
        for (int cell : c.trace) sel.Take(cell);
        EXPECT_EQ(sel.selectedWord(), c.spelled) << c.why;
        LetterSelection::Result r = sel.End();
        EXPECT_EQ(r.found, c.found) << c.why;
        EXPECT_TRUE(sel.selected().empty()) << c.why;
        EXPECT_EQ(sel.selectedWord(), "") << c.why;
    }
}

TEST(LetterSelection, FoundWordCannotBeFoundAgainAndLastWordSetsAllFound) {
    LetterSelection sel = Selection(CreateNewBoardState(Board()));
    for (int c : {0, 1, 2}) sel.Take(c);
    LetterSelection::Result first = sel.End();
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.tiles, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(first.allFound);
    // Its tiles are found now: they cannot start a trace again.
    EXPECT_FALSE(sel.Take(0));
    EXPECT_FALSE(sel.End().found);

    for (int c : {3, 4, 5}) sel.Take(c);
    EXPECT_FALSE(sel.End().allFound);
    for (int c : {7, 8}) sel.Take(c);
    LetterSelection::Result last = sel.End();
    EXPECT_TRUE(last.found);
    EXPECT_TRUE(last.allFound);
    EXPECT_TRUE(sel.FoundAllWords());
}

TEST(LetterSelection, AWordTracedOnOtherCellsIsStillFoundOnce) {
    // Two copies of the letters of AB: the second trace of AB is not found again.
    LetterSelection sel;
    sel.Setup(2, {'A', 'B', 'A', 'B'}, {"AB", "BA"}, {});
    for (int c : {0, 1}) sel.Take(c);
    EXPECT_TRUE(sel.End().found);
    for (int c : {2, 3}) sel.Take(c);
    EXPECT_FALSE(sel.End().found);
    for (int c : {3, 2}) sel.Take(c);
    EXPECT_TRUE(sel.End().found);
}

TEST(CheckBoard, PerWordPathsOnRemainingLetters) {
    BoardState s = CreateNewBoardState(Board());
    EXPECT_TRUE(CheckBoard(&s));
    EXPECT_TRUE(CheckBoard(nullptr));

    // Take the O away: DOG has no path left (its letters are disconnected).
    BoardState broken = s;
    broken.tileStates[4] = TileState::Found;
    EXPECT_FALSE(CheckBoard(&broken));
    // Once DOG is found it no longer needs a path.
    broken.foundWords[1] = true;
    EXPECT_TRUE(CheckBoard(&broken));

    // D and G apart with an O between them that is not next to both.
    BoardState apart;
    apart.wordBoardSize = 3;
    apart.words = {"DOG"};
    apart.foundWords = {false};
    apart.tileLetters = {'D', 'O', '\0', '\0', '\0', '\0', '\0', '\0', 'G'};
    apart.tileStates.assign(9, TileState::NotUsed);
    for (int i : {0, 1, 8}) apart.tileStates[i] = TileState::UsedButNotFound;
    EXPECT_FALSE(CheckBoard(&apart));
}

TEST(MarkAndRestart, FoundCellsReturnHintsStay) {
    BoardState s = CreateNewBoardState(Board());
    s.hintLettersShown = {{1, 0}};
    s.nextHintIndex = 2;
    MarkWordFound(s, "CAT", {0, 1, 2});
    EXPECT_TRUE(s.foundWords[0]);
    EXPECT_EQ(s.tileStates[1], TileState::Found);
    EXPECT_FALSE(AllLettersFound(s));
    RestartBoardState(s);
    EXPECT_EQ(s.foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s.tileStates[1], TileState::UsedButNotFound);
    EXPECT_EQ(s.tileStates[6], TileState::NotUsed);
    EXPECT_EQ(s.hintLettersShown, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(s.nextHintIndex, 2);
}

TEST(ValidateBoardState, DropsStatesTheGameCannotPlay) {
    BoardState good = CreateNewBoardState(Board());
    struct Case {
        void (*damage)(BoardState&);
        const char* why;
    } cases[] = {
        {[](BoardState& s) { s.wordBoardSize = 0; }, "size 0"},
        {[](BoardState& s) { s.wordBoardSize = 4; }, "size not matching the arrays"},
        {[](BoardState& s) { s.tileStates.pop_back(); }, "short tile states"},
        {[](BoardState& s) { s.tileLetters.pop_back(); }, "short tile letters"},
        {[](BoardState& s) { s.foundWords.pop_back(); }, "short found flags"},
        {[](BoardState& s) { s.tileStates[0] = static_cast<TileState>(7); }, "tile state 7"},
        {[](BoardState& s) { s.tileLetters[0] = '\0'; }, "a tile in play without a letter"},
        {[](BoardState& s) { s.nextHintIndex = 3; }, "hint index past the words"},
        {[](BoardState& s) { s.nextHintIndex = -1; }, "negative hint index"},
        {[](BoardState& s) {
             s.hintLettersShown = {{3, 0}};
         },
         "hint word out of range"},
        {[](BoardState& s) {
             s.hintLettersShown = {{0, 3}};
         },
         "hint letter out of range"},
        {[](BoardState& s) { s.words.clear(), s.foundWords.clear(); }, "no words"},
    };
    for (const Case& c : cases) {
        BoardState s = good;
        c.damage(s);
        std::string why;
        EXPECT_FALSE(ValidateBoardState(s, &why)) << c.why;
        EXPECT_FALSE(why.empty()) << c.why;
        // The per-word check must not read past short arrays either.
        CheckBoard(&s);
    }
}

TEST(TraceSolver, ExactCoverIsStricterThanPerWordPaths) {
    // 2 x 2:  A B      "AB" and "BA" each have a path, and together they cover the board
    //         B A      (A0-B1 with B2-A3, among others).
    TraceSolver ok(2, {'A', 'B', 'B', 'A'}, {"AB", "BA"});
    auto cover = ok.Solve();
    ASSERT_EQ(cover.size(), 2u);
    std::vector<int> cells;
    for (auto& p : cover) cells.insert(cells.end(), p.begin(), p.end());
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3}));

    // A B C / . . . / . . D with ABD and C: D is not next to B, so there is no cover.
    TraceSolver no(3, {'A', 'B', 'C', '\0', '\0', '\0', '\0', '\0', 'D'}, {"ABD", "C"});
    EXPECT_TRUE(no.Solve().empty());
    // Each word traceable on its own, but both need the one shared B.
    TraceSolver shared(2, {'A', 'B', 'C', '\0'}, {"AB", "CB"});
    EXPECT_TRUE(shared.Solve().empty());
    BoardState s;
    s.wordBoardSize = 2;
    s.words = {"AB", "CB"};
    s.foundWords = {false, false};
    s.tileLetters = {'A', 'B', 'C', '\0'};
    s.tileStates = {TileState::UsedButNotFound, TileState::UsedButNotFound,
                    TileState::UsedButNotFound, TileState::NotUsed};
    EXPECT_TRUE(CheckBoard(&s)) << "the per-word check lets words share cells";
}

TEST(TraceSolver, DeadEndsAreFound) {
    // A B / B A with AB and BA: whichever path AB takes, BA is left on two neighbours.
    EXPECT_TRUE(TraceSolver(2, {'A', 'B', 'B', 'A'}, {"AB", "BA"}).NoDeadEnds());
    //   A B C      AB and BC: the board is solvable (AB as A0-B3, BC as B1-C2), but tracing
    //   B . .      AB as A0-B1 leaves B3 and C2 apart, and the player is stuck.
    //   . . .
    TraceSolver trap(3, {'A', 'B', 'C', 'B', '\0', '\0', '\0', '\0', '\0'}, {"AB", "BC"});
    EXPECT_FALSE(trap.Solve().empty());
    EXPECT_FALSE(trap.NoDeadEnds());
}

TEST(BoardBuilder, BuildsCoveredTraceableBoardsWithoutStraightWords) {
    BoardBuilder builder(42);
    struct Case {
        int n;
        std::vector<std::string> words;
    } cases[] = {
        {3, {"KIWI", "MELON"}},
        {4, {"LEMON", "MANGO", "BANANA"}},
        {5, {"ORANGE", "CHERRY", "PAPAYA", "GRAPES", "F"}},  // one-letter word allowed
        {6, {"APRICOT", "AVOCADO", "COCONUT", "PUMPKIN", "OLIVE", "FIG"}},
    };
    for (const Case& c : cases) {
        auto board = builder.Build("T_0", c.n, c.words);
        ASSERT_TRUE(board) << c.n;
        std::vector<char> letters;
        for (const WordTile& t : board->wordTiles) {
            EXPECT_TRUE(t.hasLetter);
            letters.push_back(t.letter);
        }
        TraceSolver solver(c.n, letters, c.words);
        EXPECT_TRUE(solver.NoDeadEnds()) << c.n;
        EXPECT_FALSE(BoardBuilder::AnyWordInLine(c.n, letters, c.words));
        // Round trip through the file format.
        auto again = ParseWordBoard(WriteWordBoard(*board));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->words, c.words);
    }
    EXPECT_FALSE(builder.Build("T_0", 3, {"PEAR", "APPLES"})) << "10 letters for 9 cells";
    EXPECT_FALSE(builder.Build("T_0", 2, {"AB", "AB"})) << "a repeated word";
}

TEST(BoardBuilder, StraightLinesAndRowReadingAreRefused) {
    // 3 x 3 read off row by row: every path is a straight row.
    EXPECT_TRUE(BoardBuilder::LooksStraight({{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}, 3));
    // A column, read top to bottom.
    EXPECT_TRUE(BoardBuilder::LooksStraight({{0, 3, 6}, {1, 2, 5, 4, 7, 8}}, 3));
    // Snake through the rows: no straight path but mostly left-to-right steps.
    EXPECT_TRUE(BoardBuilder::LooksStraight({{0, 1, 2, 5, 4, 3}, {6, 7, 8}}, 3));
    EXPECT_FALSE(BoardBuilder::LooksStraight({{0, 4, 1, 2}, {3, 6, 7, 8, 5}}, 3));

    // Letters that spell a word along any line, either way, are caught whatever the path.
    //   C A T
    //   . O .
    //   G . D      CAT in the top row, DOG up the diagonal, TOG down the other one.
    std::vector<char> letters = {'C', 'A', 'T', '\0', 'O', '\0', 'G', '\0', 'D'};
    EXPECT_TRUE(BoardBuilder::AnyWordInLine(3, letters, {"CAT"}));
    EXPECT_TRUE(BoardBuilder::AnyWordInLine(3, letters, {"TAC"}));
    EXPECT_TRUE(BoardBuilder::AnyWordInLine(3, letters, {"DOC"}));
    EXPECT_TRUE(BoardBuilder::AnyWordInLine(3, letters, {"TOG"}));
    EXPECT_FALSE(BoardBuilder::AnyWordInLine(3, letters, {"COT", "AO", "GOD"}))
        << "COT and GOD bend; words of two letters are no line";
}
