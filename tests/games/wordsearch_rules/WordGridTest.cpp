// The grid generator: direction steps, the edge rules, crossings, and whole grids over many
// seeds checked against the words they claim to hold.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/wordsearch/rules/WordGrid.h"

namespace wordsearch {
namespace {

using tovani::base::RandomRange;

// The letters a placed word covers, read back from the grid between its two ends.
std::string ReadBack(const WordGrid& grid, const wordData& w) {
    // Cells are numbered row by row, so on a grid of size 9 cell 10 is column 1, row 1.
    const int size = grid.size();
    const int sx = w.startPosition % size, sy = w.startPosition / size;
    const int ex = w.endPosition % size, ey = w.endPosition / size;
    const int len = static_cast<int>(w.word.size());
    // A single letter would make len - 1 zero and the divisions below invalid.
    if (len < 2) return "";
    const int dx = (ex - sx) / (len - 1), dy = (ey - sy) / (len - 1);
    // Integer division drops remainders, so multiplying back exposes ends that do not line up.
    // Five letters across 3 columns give dx = 3 / 4 = 0, and 0 * 4 is not 3.
    if (sx + dx * (len - 1) != ex || sy + dy * (len - 1) != ey) return "<not a straight line>";
    // An exact division can still skip cells: five letters across 8 columns give dx = 2.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return "<gaps>";
    std::string s;
    for (int k = 0; k < len; ++k)
        s.push_back(grid.characters()[(sy + dy * k) * size + sx + dx * k]);
    return s;
}

TEST(WordGrid, DirectionStepsInTheirOrder) {
    // A step is the row change times the size plus the column change, listed clockwise from
    // straight up. On size 10, up and right is -10 + 1 = -9, and down and right is 10 + 1 = 11.
    const int expected[kDirectionCount] = {-10, -9, 1, 11, 10, 9, -1, -11};
    for (int d = 0; d < kDirectionCount; ++d) EXPECT_EQ(DirectionStep(d, 10), expected[d]) << d;
}

TEST(WordGrid, StepsThatWrapAroundAnEdgeAreRefused) {
    // An index inside the grid does not prove a legal step. From 9, Right gives 10, a real cell
    // but on the next row, and UpRight from 19 gives 10, on the same row. Up from 5 and Down from
    // 95 leave the grid altogether.
    struct Case {
        int direction, previous, position;
        bool accepted;
    };
    // A 10 x 10 grid: cell 9 ends row 0, cell 10 starts row 1.
    const Case cases[] = {
        {Right, 8, 9, true},       {Right, 9, 10, false},    {Left, 10, 9, false},
        {Left, 11, 10, true},      {UpRight, 19, 10, false}, {UpRight, 18, 9, true},
        {DownLeft, 10, 19, false}, {DownLeft, 11, 20, true}, {DownRight, 9, 20, false},
        {DownRight, 8, 19, true},  {UpLeft, 20, 9, false},   {UpLeft, 21, 10, true},
        {Up, 5, -5, false},        {Down, 95, 105, false},   {Down, 85, 95, true},
    };
    for (const Case& c : cases) {
        // A new grid for each case keeps one case's letter from affecting the next. Note that
        // canAddCharacter takes the new position before the previous one, the reverse of the
        // struct's order.
        WordGrid grid(10, {"AB"}, kAllDirections, 10, RandomRange(1));
        EXPECT_EQ(grid.canAddCharacter('B', c.direction, c.position, c.previous, c.previous, 1),
                  c.accepted)
            << "direction " << c.direction << " from " << c.previous << " to " << c.position;
    }
}

TEST(WordGrid, AThreeLetterWordLaidRightFromCellEightStopsAtTheEdge) {
    Directions onlyRight{};
    onlyRight[Right] = true;
    WordGrid grid(10, {"CAT"}, onlyRight, 10, RandomRange(1));
    // C fits on 8 and A on 9, but T would need cell 10, which starts the next row.
    EXPECT_FALSE(grid.validDirection("CAT", 0, 8, 0));
    // The two letters written before the refusal are taken back.
    EXPECT_EQ(grid.characters()[8], '\0');
    EXPECT_EQ(grid.characters()[9], '\0');
    // From 7 the letters take 7, 8 and 9, the last three columns. endPosition is the last letter's
    // own cell, so it is 9 and not 10.
    EXPECT_TRUE(grid.validDirection("CAT", 0, 7, 0));
    EXPECT_EQ(grid.allWordData()[0].startPosition, 7);
    EXPECT_EQ(grid.allWordData()[0].endPosition, 9);
}

TEST(WordGrid, AWordCrossesTheLetterItShares) {
    Directions onlyDown{};
    onlyDown[Down] = true;
    onlyDown[Right] = true;
    WordGrid grid(8, {"HOUSE", "MOUSE"}, onlyDown, 10, RandomRange(4));
    // HOUSE fits from cell 9 either way, over 9 to 13 or down through 41. Of the letters it shares
    // with MOUSE only the O can be crossed: M then lands on cell 2 or cell 16, while crossing at
    // U, S or E would start MOUSE outside the grid.
    ASSERT_TRUE(grid.validDirection("HOUSE", 0, 9, 0));
    // MOUSE has no M on the grid, but its O may sit on HOUSE's O.
    ASSERT_TRUE(grid.addedWordUsingCorrespondingCharacter("MOUSE", 1));
    const wordData& mouse = grid.allWordData()[1];
    const wordData& house = grid.allWordData()[0];
    std::set<int> houseCells, mouseCells;
    // Five letters span four steps, so dividing by 4 gives the step between letters: 1 for Right
    // and 8 for Down on this grid.
    const int hs = (house.endPosition - house.startPosition) / 4;
    const int ms = (mouse.endPosition - mouse.startPosition) / 4;
    for (int k = 0; k < 5; ++k) {
        houseCells.insert(house.startPosition + k * hs);
        mouseCells.insert(mouse.startPosition + k * ms);
    }
    int shared = 0;
    for (int c : mouseCells) shared += houseCells.count(c) ? 1 : 0;
    EXPECT_GE(shared, 1);
    EXPECT_EQ(ReadBack(grid, mouse), "MOUSE");
    EXPECT_EQ(ReadBack(grid, house), "HOUSE");
}

TEST(WordGrid, AWordWithNoLetterOnTheGridCannotCross) {
    WordGrid grid(8, {"CAT", "DOG"}, kAllDirections, 10, RandomRange(2));
    ASSERT_TRUE(grid.validDirection("CAT", 0, 0, 0));
    EXPECT_FALSE(grid.addedWordUsingCorrespondingCharacter("DOG", 1));
    // A random start still places it.
    bool placed = false;
    // A random try may run off an edge or into CAT, so one failure proves nothing. The loop stops
    // at the first success, which keeps DOG from being placed twice.
    for (int i = 0; i < 40 && !placed; ++i) placed = grid.addedWordRandomly("DOG", 1);
    EXPECT_TRUE(placed);
    EXPECT_EQ(ReadBack(grid, grid.allWordData()[1]), "DOG");
}

TEST(WordGrid, WithOnlyRightEnabledEveryWordReadsLeftToRightOnOneRow) {
    Directions onlyRight{};
    onlyRight[Right] = true;
    const std::vector<std::string> words = {"APPLE", "PEAR", "PLUM", "GRAPE", "LIME", "KIWI"};
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        WordGrid grid(9, words, onlyRight, 40, RandomRange(seed));
        // Step returns true once the grid is finished, whether it succeeded or gave up, so success
        // is asserted separately.
        while (!grid.Step()) {
        }
        ASSERT_TRUE(grid.Succeeded()) << seed;
        for (const wordData& w : grid.allWordData()) {
            // Equal row numbers rule out a word that wraps. PEAR from cell 20 ends on 23, and both
            // give row 2 when divided by 9.
            EXPECT_EQ(w.startPosition / 9, w.endPosition / 9) << w.word;
            EXPECT_EQ(w.endPosition - w.startPosition, static_cast<int>(w.word.size()) - 1);
            EXPECT_EQ(ReadBack(grid, w), w.word);
        }
    }
}

TEST(WordGrid, GeneratedGridsHoldEveryWordAndOnlyCapitals) {
    const std::vector<std::string> words = {"ELEPHANT", "GIRAFFE", "ZEBRA",  "LION",  "TIGER",
                                            "MONKEY",   "RABBIT",  "TURTLE", "HORSE", "SHEEP",
                                            "OTTER",    "BEAVER",  "CAMEL"};
    int crossings = 0;
    // ELEPHANT has eight letters, so it fits even the smallest of these grids with one cell to
    // spare.
    for (int size : {9, 11, 14}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            WordGrid grid(size, words, kAllDirections, kDefaultTriesBeforeResetting,
                          RandomRange(seed));
            while (!grid.Step()) {
            }
            ASSERT_TRUE(grid.Succeeded()) << size << " " << seed;
            std::vector<int> covered(static_cast<size_t>(size * size), 0);
            for (const wordData& w : grid.allWordData()) {
                ASSERT_EQ(ReadBack(grid, w), w.word) << size << " " << seed;
                // The step is signed, so words that run backwards or upwards work too. ELEPHANT
                // from 70 to 7 on size 9 gives -63 / 7 = -9, straight up.
                const int step =
                    (w.endPosition - w.startPosition) / (static_cast<int>(w.word.size()) - 1);
                for (size_t k = 0; k < w.word.size(); ++k)
                    ++covered[static_cast<size_t>(w.startPosition + static_cast<int>(k) * step)];
            }
            // A cell counts once however many words share it.
            for (int c : covered) crossings += c > 1 ? 1 : 0;
            // This includes the cells no word covers, so the filling must leave no '\0' behind.
            for (char c : grid.characters()) ASSERT_TRUE(c >= 'A' && c <= 'Z');
        }
    }
    // Crossing is preferred, so shared cells are common.
    EXPECT_GT(crossings, 100);
}

TEST(WordGrid, TheOutcomeDoesNotDependOnHowTheWorkIsSliced) {
    const std::vector<std::string> words = {"SATURN", "VENUS",  "COMET",  "ORBIT",
                                            "GALAXY", "NEBULA", "ROCKET", "PLANET"};
    WordGrid whole(8, words, kAllDirections, 5, RandomRange(77));
    while (!whole.Step()) {
    }
    // Same seed, words and limits as the first grid, so the slicing is the one difference. Random
    // draws must therefore never depend on the clock.
    WordGrid sliced(8, words, kAllDirections, 5, RandomRange(77));
    while (!sliced.RunFor(std::chrono::microseconds(1))) {
    }
    // Comparing all the characters covers the filler letters as well as the words.
    EXPECT_EQ(whole.characters(), sliced.characters());
    EXPECT_EQ(whole.resetCount(), sliced.resetCount());
}

TEST(WordGrid, AnImpossibleListGivesUpAfterTheResetLimit) {
    // Nine letters cannot lie on an 8 x 8 grid in any direction.
    WordGrid grid(8, {"CAT", "BUTTERFLY"}, kAllDirections, 3, RandomRange(5));
    int steps = 0;
    while (!grid.Step()) ++steps;
    EXPECT_TRUE(grid.Finished());
    EXPECT_FALSE(grid.Succeeded());
    EXPECT_EQ(grid.resetCount(), kMaxResets);
    // Each Step makes one attempt that ends in a reset. The last of them returns true and is not
    // counted, hence one fewer than the limit.
    EXPECT_EQ(steps, kMaxResets - 1);
    // Nothing more happens once given up.
    EXPECT_TRUE(grid.Step());
    EXPECT_EQ(grid.resetCount(), kMaxResets);
}

TEST(WordGrid, NoDirectionOrAnEmptyWordFinishesAtOnceWithoutAGrid) {
    // Directions{} enables nothing, and the grid must already be finished after construction,
    // before any Step.
    WordGrid none(8, {"CAT"}, Directions{}, 10, RandomRange(1));
    EXPECT_TRUE(none.Finished());
    EXPECT_FALSE(none.Succeeded());
    WordGrid empty(8, {"CAT", ""}, kAllDirections, 10, RandomRange(1));
    EXPECT_TRUE(empty.Step());
    EXPECT_FALSE(empty.Succeeded());
}

TEST(WordGrid, ShuffledDirectionsTriesEachOnce) {
    WordGrid grid(8, {"CAT"}, kAllDirections, 10, RandomRange(9));
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> d = grid.shuffledDirections({0, 1, 2, 3, 4, 5, 6, 7});
        // A copy is sorted to prove that each direction occurs exactly once, while d keeps its
        // shuffled order for the set.
        std::vector<int> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        orders.insert(d);
    }
    // Eight directions have 40,320 orders, so 50 fair shuffles should seldom repeat. Asking for
    // more than 40 different ones leaves room for a few that do.
    EXPECT_GT(orders.size(), 40u);
}

}  // namespace
}  // namespace wordsearch
