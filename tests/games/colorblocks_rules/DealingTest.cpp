// Dealing: size classes and shapes over many draws, the colour bound, and
// the colour rule that keeps a dealt piece from holding a clearable group.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "games/colorblocks/rules/PieceDealer.h"

namespace colorblocks {
namespace {

RandomSource Seeded(std::mt19937& rng) {
    return [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
}

// Answers draws from a queue; an empty queue answers the lowest value.
RandomSource Scripted(std::deque<int>& answers) {
    return [&answers](int lo, int) {
        if (answers.empty()) return lo;
        const int v = answers.front();
        answers.pop_front();
        return v;
    };
}

int SizeClassOf(int entry) {
    if (entry == 18) return 0;
    if (entry == 19) return 1;
    if (entry <= 17) return 4;
    if (entry <= 21) return 2;
    return 3;
}

// The biggest same-colour edge-connected group inside a piece.
int BiggestGroup(const PieceSquares& piece) {
    int best = 0;
    for (size_t start = 0; start < piece.size(); ++start) {
        std::vector<bool> in(piece.size(), false);
        std::vector<size_t> stack{start};
        in[start] = true;
        int size = 0;
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            ++size;
            for (size_t i = 0; i < piece.size(); ++i) {
                const auto a = piece[at].pentominoUnitIndex, b = piece[i].pentominoUnitIndex;
                if (!in[i] && piece[i].pentominoUnitColor == piece[at].pentominoUnitColor &&
                    std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1) {
                    in[i] = true;
                    stack.push_back(i);
                }
            }
        }
        best = std::max(best, size);
    }
    return best;
}

TEST(Randompolyomino, SizeClassesAreEquallyLikelyAndShapesUniformWithinAClass) {
    constexpr int kDraws = 100000;
    std::map<int, int> perClass, perEntry;
    for (int seed = 0; seed < 20; ++seed) {
        std::mt19937 rng(static_cast<unsigned>(seed));
        const RandomSource random = Seeded(rng);
        for (int i = 0; i < kDraws / 20; ++i) {
            const int entry = RandompolyominoEntry(random, 5);
            ++perEntry[entry];
            ++perClass[SizeClassOf(entry)];
        }
    }
    ASSERT_EQ(perClass.size(), 5u);
    for (auto [k, count] : perClass)
        EXPECT_NEAR(count / double(kDraws), 0.2, 0.01) << "class " << k;
    const int classSize[5] = {1, 1, 2, 7, 18};
    for (auto [entry, count] : perEntry) {
        const int k = SizeClassOf(entry);
        const double share = count / double(perClass[k]);
        EXPECT_NEAR(share, 1.0 / classSize[k], 0.25 / classSize[k]) << "entry " << entry;
    }
    EXPECT_EQ(perEntry.size(), 29u);
}

TEST(Randompolyomino, FewerSizeClassesDealOnlyTheSmallPiecesAndBadCountsAreClamped) {
    struct Case {
        int types;
        int highestClass;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{0, 0}, Case{-4, 0}, Case{9, 4}}) {
        std::mt19937 rng(7);
        const RandomSource random = Seeded(rng);
        int highest = 0;
        for (int i = 0; i < 2000; ++i)
            highest = std::max(highest, SizeClassOf(RandompolyominoEntry(random, c.types)));
        EXPECT_EQ(highest, c.highestClass) << "types " << c.types;
    }
    std::deque<int> answers{4, 3};  // pentomino class, entry 3
    EXPECT_EQ(Randompolyomino(Scripted(answers), 5), (std::array<int, 5>{2, 7, 12, 16, 17}));
}

TEST(ColorUpperBound, FixedSettingDealsFourColoursAndGrowthAddsOnePerStep) {
    DealSettings fixed;
    EXPECT_EQ(ColorUpperBound(fixed, 0), 5);
    EXPECT_EQ(ColorUpperBound(fixed, 500), 5);
    DealSettings growing;
    growing.increaseNumberOfColorBaseOnPlayerScore = true;
    struct Case {
        int score;
        int colours;
    };
    for (const Case& c : {Case{0, 2}, Case{19, 2}, Case{20, 3}, Case{39, 3}, Case{40, 4},
                          Case{59, 4}, Case{60, 5}, Case{10000, 5}, Case{-5, 2}}) {
        EXPECT_EQ(ColorUpperBound(growing, c.score) - 1, c.colours) << "score " << c.score;
    }
    growing.colorIncreasementStep = 0;  // would divide by zero
    EXPECT_EQ(ColorUpperBound(growing, 3), 6);
}

TEST(CreatePentoMino, NoDealtPieceHoldsAGroupThatWouldClearOnItsOwn) {
    // Every entry over many seeds, with the fixed four colours and with the
    // growing count at three, four and five colours.
    for (int score : {-1, 20, 40, 60}) {
        DealSettings settings;
        settings.increaseNumberOfColorBaseOnPlayerScore = score >= 0;
        const int upper = ColorUpperBound(settings, score);
        for (int entry = 0; entry < PentominoInfor::kEntryCount; ++entry) {
            for (unsigned seed = 0; seed < 60; ++seed) {
                std::mt19937 rng(seed * 31 + static_cast<unsigned>(entry));
                const PieceSquares piece = CreatePentoMino(entry, Seeded(rng), settings, score);
                ASSERT_EQ(piece.size(), PentominoInfor::Layout(entry).size());
                EXPECT_LT(BiggestGroup(piece), 3) << "entry " << entry << " seed " << seed;
                for (const auto& sq : piece) {
                    const int colour = static_cast<int>(sq.pentominoUnitColor);
                    EXPECT_GE(colour, 1);
                    EXPECT_LT(colour, upper);  // the fixed setting never deals Blue
                }
            }
        }
    }
}

TEST(CreatePentoMino, WithTwoColoursAGroupIsDealtOnlyWhenNeitherColourFits) {
    // The growing count starts at two colours; there a square can touch a
    // pair of each colour, and the search keeps its last colour.
    DealSettings two;
    two.increaseNumberOfColorBaseOnPlayerScore = true;
    int givenUp = 0;
    for (int entry = 0; entry < PentominoInfor::kEntryCount; ++entry) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            std::mt19937 rng(seed * 7 + static_cast<unsigned>(entry));
            const PieceSquares piece = CreatePentoMino(entry, Seeded(rng), two, 0);
            PieceSquares before;
            for (const PieceSquare& square : piece) {
                if (!CheckpolyominoNew(before, square, 3)) {
                    ++givenUp;
                    for (int colour = 1; colour <= 2; ++colour) {
                        EXPECT_FALSE(CheckpolyominoNew(
                            before,
                            {square.pentominoUnitIndex, static_cast<pentominoColor>(colour)}, 3))
                            << "entry " << entry << " seed " << seed << ": a colour was free";
                    }
                }
                before.push_back(square);
            }
        }
    }
    EXPECT_GT(givenUp, 0);  // it does happen, e.g. entry 11 "..#/..#/###"
}

TEST(CreatePentoMino, ATakenColourMovesToTheNextAndWrapsAfterTheLast) {
    // Entry 20 "###" with everything drawn Green (4, the last of four):
    // the third square would make three Greens, so it wraps to Black.
    std::deque<int> answers{4, 4, 4};
    const PieceSquares piece = CreatePentoMino(20, Scripted(answers), DealSettings{}, 0);
    ASSERT_EQ(piece.size(), 3u);
    EXPECT_EQ(piece[0].pentominoUnitColor, pentominoColor::Green);
    EXPECT_EQ(piece[1].pentominoUnitColor, pentominoColor::Green);
    EXPECT_EQ(piece[2].pentominoUnitColor, pentominoColor::Black);
    // Red is taken the same way and moves on to Green.
    std::deque<int> reds{3, 3, 3};
    EXPECT_EQ(CreatePentoMino(20, Scripted(reds), DealSettings{}, 0)[2].pentominoUnitColor,
              pentominoColor::Green);
}

TEST(CreatePentoMino, WithASingleColourTheSearchGivesUpAndKeepsIt) {
    DealSettings one;
    one.increaseNumberOfColorBaseOnPlayerScore = true;
    one.numberOfStartColor = 1;
    std::mt19937 rng(3);
    const PieceSquares piece = CreatePentoMino(0, Seeded(rng), one, 0);
    ASSERT_EQ(piece.size(), 5u);
    for (const auto& sq : piece) EXPECT_EQ(sq.pentominoUnitColor, pentominoColor::Black);
}

TEST(CheckpolyominoNew, CountsOnlySameColouredSquaresConnectedToTheNewOne) {
    using C = pentominoColor;
    const PieceSquares piece = {
        {{0, 0}, C::Red}, {{0, 1}, C::Red}, {{1, 1}, C::White}, {{2, 2}, C::Red}};
    struct Case {
        CellIndex at;
        C colour;
        int minGroup;
        bool keeps;
    };
    for (const Case& c : {
             Case{{0, 2}, C::Red, 3, false},   // joins the red pair
             Case{{1, 0}, C::Red, 3, false},   // joins it from below
             Case{{1, 2}, C::Red, 3, true},    // touches (2,2) only: a pair
             Case{{1, 2}, C::White, 3, true},  // a white pair
             Case{{0, 2}, C::White, 3, true},  // no white neighbour
             Case{{3, 3}, C::Red, 3, true},    // diagonal to (2,2): not connected
             Case{{1, 2}, C::Red, 2, false},   // a pair is already too many
         }) {
        EXPECT_EQ(CheckpolyominoNew(piece, {c.at, c.colour}, c.minGroup), c.keeps)
            << c.at.row << "," << c.at.col;
    }
}

}  // namespace
}  // namespace colorblocks
