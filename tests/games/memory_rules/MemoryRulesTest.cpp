/*
 * Checks the rules of a card-matching game without any scene: dealing pairs from a seeded
 * generator, turning and pairing cards, the round's clock, the level index and the best time. A
 * turn takes two calls, BeginFlip and then RevealEnded, and the second one compares the card with
 * the one already waiting. The round tests share one fixed layout, so it is known beforehand which
 * cards match, while the dealing tests check properties that must hold for whatever the shuffle
 * gives. Rounds and generators are made inside the tests, so no state passes from one test to the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/memory/rules/MemoryRules.h"
#include "base/BestTime.h"

namespace memory {
namespace {

using Kind = RevealResult::Kind;

// A round on a fixed layout: cards 0,1 are pair 0; 2,3 pair 1; 4,5 pair 2.
MemoryRound Round() {
    return MemoryRound({0, 0, 1, 1, 2, 2});
}

// Plays a whole turn at once by starting the flip and ending it straight away. A refused flip is
// reported with its card index but the test goes on, since the fatal ASSERT macros cannot be used
// in a function that returns a value.
RevealResult Turn(MemoryRound& r, int card) {
    EXPECT_TRUE(r.BeginFlip(card)) << card;
    return r.RevealEnded(card);
}

TEST(MemoryDeal, EveryLevelDealsDistinctPicturesTwiceEachInAllGridPlaces) {
    for (const MemoryLevel& level : kLevels) {
        for (uint32_t seed = 0; seed < 50; ++seed) {
            tovani::base::RandomRange rng(seed);
            const MemoryDeal d = Deal(level.x, level.y, 24, rng);
            const int n = level.x * level.y;
            // Stops at a failed deal, because the sizes and counts below only hold for a full
            // board.
            ASSERT_EQ(d.problem, MemoryDeal::Problem::None);
            ASSERT_EQ(static_cast<int>(d.cards.size()), n);
            ASSERT_EQ(static_cast<int>(d.pictures.size()), n / 2);
            // A set drops repeats, so equal sizes mean that no picture serves two pairs.
            EXPECT_EQ(std::set<int>(d.pictures.begin(), d.pictures.end()).size(),
                      d.pictures.size());
            for (int p : d.pictures) EXPECT_TRUE(p >= 0 && p < 24);
            std::map<int, int> count;
            for (int k : d.cards) ++count[k];
            // The deal has n cards, so if each of the n / 2 indices occurs twice, no other index
            // can be among them.
            for (int k = 0; k < n / 2; ++k) EXPECT_EQ(count[k], 2) << "pair " << k;
        }
    }
}

TEST(MemoryDeal, LayoutIsShuffled) {
    tovani::base::RandomRange rng(3);
    std::set<std::vector<int>> layouts;
    // One generator serves all 20 deals and moves on between them; a new one with the same seed
    // for each deal would repeat a single layout.
    for (int i = 0; i < 20; ++i) layouts.insert(Deal(4, 4, 18, rng).cards);
    // At least 16 different layouts are asked for, which leaves room for a few chance repeats.
    EXPECT_GT(layouts.size(), 15u);
}

TEST(MemoryDeal, OddCountsAndShortPictureSets) {
    struct Case {
        int x, y, pictures;
        MemoryDeal::Problem problem;
        size_t cards;
    };
    // The pictures needed are half the places, rounded down: 6 x 6 needs 18, so 17 fails and 18 is
    // enough, and 5 x 5 needs 12. The 1 x 1 grid is odd as well, yet having no pair takes
    // precedence over the odd count.
    const Case cases[] = {
        {3, 3, 18, MemoryDeal::Problem::OddCount, 8},  // one place stays empty
        {5, 5, 12, MemoryDeal::Problem::OddCount, 24},
        {1, 1, 18, MemoryDeal::Problem::NotEnoughPictures, 0},  // no pair at all
        {6, 6, 17, MemoryDeal::Problem::NotEnoughPictures, 0},
        {4, 4, 0, MemoryDeal::Problem::NotEnoughPictures, 0},
        {0, 4, 18, MemoryDeal::Problem::NotEnoughPictures, 0},
        {-2, 4, 18, MemoryDeal::Problem::NotEnoughPictures, 0},
        {6, 6, 18, MemoryDeal::Problem::None, 36},  // exactly enough
    };
    for (const Case& c : cases) {
        tovani::base::RandomRange rng(1);
        const MemoryDeal d = Deal(c.x, c.y, c.pictures, rng);
        EXPECT_EQ(d.problem, c.problem) << c.x << "x" << c.y << " from " << c.pictures;
        EXPECT_EQ(d.cards.size(), c.cards) << c.x << "x" << c.y;
        // Whatever was dealt can be finished: every pair index twice.
        std::map<int, int> count;
        for (int k : d.cards) ++count[k];
        // A refused deal has no cards, so this loop then has nothing to check.
        for (auto [k, n] : count) EXPECT_EQ(n, 2);
    }
}

TEST(MemoryRound, MatchingAndMismatching) {
    // Both cards must end in the state `after`; pairsLeft counts down from the 3 pairs of the
    // fixed layout.
    struct Case {
        int a, b;
        Kind kind;
        CardState after;
        int pairsLeft;
    };
    const Case cases[] = {
        {0, 1, Kind::Match, CardState::Removing, 2},
        {1, 0, Kind::Match, CardState::Removing, 2},
        {0, 2, Kind::Mismatch, CardState::FaceDown, 3},
        {5, 3, Kind::Mismatch, CardState::FaceDown, 3},
    };
    for (const Case& c : cases) {
        MemoryRound r = Round();
        EXPECT_EQ(Turn(r, c.a).kind, Kind::Waiting);
        EXPECT_EQ(r.waitingCard(), c.a);
        const RevealResult res = Turn(r, c.b);
        EXPECT_EQ(res.kind, c.kind);
        EXPECT_EQ(res.first, c.a);
        EXPECT_EQ(res.second, c.b);
        // Even a match leaves two pairs on the table here, so the round is not solved yet.
        EXPECT_FALSE(res.solved);
        EXPECT_EQ(r.state(c.a), c.after);
        EXPECT_EQ(r.state(c.b), c.after);
        EXPECT_EQ(r.pairsLeft(), c.pairsLeft);
        // -1 means that no card waits: match or mismatch, the pair is settled and the next card
        // starts a new one.
        EXPECT_EQ(r.waitingCard(), -1);
    }
}

TEST(MemoryRound, TappingAFaceUpOrTurningOrMatchedCardDoesNothing) {
    MemoryRound r = Round();
    ASSERT_TRUE(r.BeginFlip(0));
    EXPECT_FALSE(r.BeginFlip(0));  // still turning
    r.RevealEnded(0);
    EXPECT_FALSE(r.BeginFlip(0));  // face up, waiting
    Turn(r, 1);                    // matched
    EXPECT_FALSE(r.BeginFlip(1));
    // Removed takes the card from Removing to Gone, and flips are refused in both states.
    r.Removed(1);
    EXPECT_EQ(r.state(1), CardState::Gone);
    EXPECT_FALSE(r.BeginFlip(1));
    // With six cards, -1 and 6 are the nearest indices outside the valid range of 0 to 5.
    EXPECT_FALSE(r.BeginFlip(-1));
    EXPECT_FALSE(r.BeginFlip(6));
    // A reveal that was never begun is ignored.
    EXPECT_EQ(r.RevealEnded(4).kind, Kind::Ignored);
    EXPECT_EQ(r.state(4), CardState::FaceDown);
}

TEST(MemoryRound, ACardTurnedBackAfterAMismatchCanBeTurnedAgainAtOnce) {
    MemoryRound r = Round();
    Turn(r, 0);
    Turn(r, 2);  // mismatch
    // RevealEnded has already put both cards back to FaceDown, so no other call is needed before
    // they turn again.
    EXPECT_TRUE(r.BeginFlip(0));
    EXPECT_TRUE(r.BeginFlip(2));
}

TEST(MemoryRound, AThirdFlipWhileTwoAreOpenPairsByTheOrderTheTurnsEnd) {
    MemoryRound r = Round();
    // The turns begin in the order 0, 2, 1 and end in the order 2, 1, 0. Pairing by the start
    // would compare 0 with 2; pairing by the end compares 2 with 1 and leaves 0 over.
    ASSERT_TRUE(r.BeginFlip(0));
    ASSERT_TRUE(r.BeginFlip(2));
    ASSERT_TRUE(r.BeginFlip(1));  // a third while two are turning
    EXPECT_EQ(r.RevealEnded(2).kind, Kind::Waiting);
    const RevealResult second = r.RevealEnded(1);
    EXPECT_EQ(second.kind, Kind::Mismatch);  // 2 and 1 ended first
    EXPECT_EQ(second.first, 2);
    const RevealResult third = r.RevealEnded(0);
    EXPECT_EQ(third.kind, Kind::Waiting);  // card 0 now waits for a partner
    EXPECT_EQ(r.waitingCard(), 0);
    // The mismatch turned card 1 face down again, so it can be flipped once more and meets its
    // partner 0.
    EXPECT_EQ(Turn(r, 1).kind, Kind::Match);
}

TEST(MemoryRound, TheLastPairSolvesAndTheClockRunsFromTheFirstTurn) {
    MemoryRound r = Round();
    r.Tick(5);
    EXPECT_FALSE(r.clockRunning());
    EXPECT_EQ(r.time(), 0);
    ASSERT_TRUE(r.BeginFlip(0));
    r.Tick(1);  // turning: the clock starts when the first turn ends
    EXPECT_EQ(r.time(), 0);
    r.RevealEnded(0);
    // The clock runs from here on. These 1.5 seconds and the 0.5 before the last card make up the
    // 2.0 checked below; the turns add nothing, as Turn never calls Tick.
    r.Tick(1.5f);
    Turn(r, 1);
    Turn(r, 2);
    Turn(r, 3);
    Turn(r, 4);
    r.Tick(0.5f);
    const RevealResult last = Turn(r, 5);
    EXPECT_TRUE(last.solved);
    EXPECT_TRUE(r.solved());
    EXPECT_EQ(r.pairsLeft(), 0);
    EXPECT_FALSE(r.BeginFlip(0));
    r.Stop();
    // Comes after the stop, so it must not count; otherwise the time would read 5.0.
    r.Tick(3);
    EXPECT_FLOAT_EQ(r.time(), 2.0f);
    r.Resume();  // a solved round's clock stays stopped
    EXPECT_FALSE(r.clockRunning());
}

TEST(MemoryRound, PauseAndResume) {
    MemoryRound r = Round();
    r.Resume();  // not started: stays stopped
    EXPECT_FALSE(r.clockRunning());
    Turn(r, 0);
    r.Stop();
    // The first turn has ended, so the clock had started, but time passing while it is stopped is
    // not added.
    r.Tick(4);
    EXPECT_EQ(r.time(), 0);
    r.Resume();
    r.Tick(1);
    EXPECT_FLOAT_EQ(r.time(), 1);
}

TEST(MemoryLevels, StoredIndicesAreClamped) {
    // Indices are held within 0 to 3: 4 and the huge value come down to 3, and negative ones come
    // up to 0.
    const std::pair<int, int> cases[] = {{0, 0},  {3, 3},       {4, 3},
                                         {-1, 0}, {1 << 30, 3}, {-(1 << 30), 0}};
    for (auto [stored, want] : cases) EXPECT_EQ(ClampLevel(stored), want) << stored;
    EXPECT_EQ(ClampLevel(5, 0), 0);
}

TEST(BestTime, KeptOnlyWhenFaster) {
    struct Case {
        std::optional<float> stored;
        float time;
        bool newBest;
        float shown;  // what the label shows before
    };
    // NaN compares false with everything, so it needs its own rows both as a stored best and as a
    // new time.
    const float nan = std::nanf("");
    const Case cases[] = {
        {std::nullopt, 12.5f, true, 0},  // first finish always records
        {std::nullopt, 998.9f, true, 0},
        {std::nullopt, 999.f, false, 0},  // 999 is not greater than 999
        {std::nullopt, 1500.f, false, 0},
        {20.f, 19.9f, true, 20},
        {20.f, 20.f, false, 20},  // as fast is not faster
        {20.f, 35.f, false, 20},
        {-4.f, 30.f, true, 0},  // damaged values count as none
        {nan, 30.f, true, 0},
        {std::numeric_limits<float>::infinity(), 30.f, true, 0},
        {999.f, 30.f, true, 0},  // no finish can store 999 or more
        {5000.f, 30.f, true, 0},
        {998.9f, 998.f, true, 998.9f},
        {20.f, nan, false, 20},
        {20.f, -1.f, false, 20},
    };
    for (const Case& c : cases) {
        // In a failure message -99 stands for no stored time.
        EXPECT_EQ(tovani::base::IsNewBestTime(c.stored, c.time), c.newBest)
            << c.stored.value_or(-99) << " vs " << c.time;
        EXPECT_EQ(tovani::base::ShownBestTime(c.stored), c.shown);
    }
}

}  // namespace
}  // namespace memory
