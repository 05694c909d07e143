// Masking, letters, the pictures reached and the counters of one hangman word.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "games/hangman/rules/HangmanRound.h"

namespace hangman {
namespace {

// The letters that get masked; characters outside this set stay visible in the word. The order
// plays no part in these tests.
const std::string kKeys = "QWERTYUIOPASDFGHJKLZXCVBNM";

TEST(HangmanRound, OnlyKeyboardLettersAreMasked) {
    struct Case {
        const char* word;
        const char* masked;
        int positions;
    };
    // In R2-D2 the letters R and D become hyphens, the digits stay, and the word's own hyphen sits
    // between them: "-2--2" with 2 positions. So masked() alone can't tell a hidden letter from a
    // real hyphen, and the count has to come from CountLettersInWord().
    const Case cases[] = {
        {"banana", "------", 6},
        {"ICE CREAM", "--- -----", 8},
        {"DOUBLE-DECKER BUS", "------------- ---", 15},
        {"JACK-O'-LANTERN", "------'--------", 12},  // the hyphens show as they are
        {"R2-D2", "-2--2", 2},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        HangmanRound round(c.word, kKeys, 7);
        EXPECT_EQ(round.CountLettersInWord(), c.positions) << c.word;
        EXPECT_EQ(round.masked(), c.masked) << c.word;
        EXPECT_EQ(round.howManyLeft(), c.positions);
    }
}

TEST(HangmanRound, ARepeatedLetterUncoversEveryPlaceAndCountsEach) {
    HangmanRound round("Banana split", kKeys, 7);
    // 6 letters in the first word and 5 in the second; the space is not a position.
    ASSERT_EQ(round.CountLettersInWord(), 11);
    const LetterResult a = round.CheckLetter('a');
    // The A stands at three places, so one key press moves both counters by 3: found goes from 0
    // to 3 and left from 11 to 8. Case is ignored in the word and in the key.
    EXPECT_EQ(a.matched, 3);
    EXPECT_EQ(round.masked(), "-A-A-A -----");
    EXPECT_EQ(round.lettersFound(), 3);
    EXPECT_EQ(round.howManyLeft(), 8);
    // The same letter again finds nothing new and is not a wrong letter.
    EXPECT_EQ(round.CheckLetter('A').matched, 0);
    EXPECT_EQ(round.lettersFound(), 3);
}

TEST(HangmanRound, TheShownTextTellsHiddenLettersFromHyphens) {
    HangmanRound round("X-RAY FISH", kKeys, 7);
    round.CountLettersInWord();
    // Characters are joined with single spaces, so the gap between words grows to three. Hidden
    // letters appear as underscores, which keeps them apart from the hyphen after X.
    EXPECT_EQ(round.Shown(), "_ - _ _ _   _ _ _ _");
    round.CheckLetter('A');
    EXPECT_EQ(round.Shown(), "_ - _ A _   _ _ _ _");
}

TEST(HangmanRound, TheLastLetterSolvesAndLaterLettersAreIgnored) {
    HangmanRound round("TOOT", kKeys, 7);
    round.CountLettersInWord();
    // T fills two of the four places, so the word is still open until O fills the other two.
    EXPECT_FALSE(round.CheckLetter('T').solved);
    const LetterResult o = round.CheckLetter('O');
    EXPECT_TRUE(o.solved);
    EXPECT_TRUE(round.solved());
    EXPECT_EQ(round.masked(), "TOOT");
    EXPECT_EQ(round.CheckLetter('Z').matched, 0);
    // Z is not in the word, yet after the win it must not bring up a picture.
    EXPECT_EQ(round.currentHangmanState(), 0);
}

TEST(HangmanRound, TheWordIsLostOnTheWrongLetterThatBringsUpTheLastPicture) {
    struct Case {
        int pictures;
        int wrongToLose;
        int lastState;
    };
    // With N pictures the (N - 1)-th wrong letter loses; fewer than 2 lose on the first.
    const Case cases[] = {{7, 6, 6}, {8, 7, 7}, {2, 1, 1}, {1, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        HangmanRound round("XYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", c.pictures);
        round.CountLettersInWord();
        // Stops before X, so each of these letters is a miss for XYZ.
        const char wrong[] = "ABCDEFGHIJKLMNOPQRSTUVW";
        int lostAt = 0;
        // The cap of 20 keeps the index inside the 23 letters even if the round never fails;
        // lostAt would then be 20 and not match the table.
        for (int i = 0; i < 20 && !round.failed(); ++i) {
            const LetterResult r = round.CheckLetter(wrong[i]);
            EXPECT_EQ(r.matched, 0);
            lostAt = i + 1;
        }
        EXPECT_EQ(lostAt, c.wrongToLose) << c.pictures << " pictures";
        EXPECT_EQ(round.currentHangmanState(), c.lastState) << c.pictures << " pictures";
        // Nothing moves once lost.
        EXPECT_FALSE(round.WrongLetter().failed);
        EXPECT_EQ(round.currentHangmanState(), c.lastState);
        // X is in the word, but a lost round uncovers nothing more.
        EXPECT_EQ(round.CheckLetter('X').matched, 0);
    }
}

TEST(HangmanRound, EachWrongLetterShowsTheNextPicture) {
    HangmanRound round("SUN", kKeys, 7);
    round.CountLettersInWord();
    for (int wrong = 1; wrong <= 5; ++wrong) {
        // With 7 pictures the sixth miss loses, so five misses run through states 1 to 5 and leave
        // the round open.
        round.CheckLetter(static_cast<char>('A' + wrong));  // B C D E F
        EXPECT_EQ(round.currentHangmanState(), wrong);
        EXPECT_FALSE(round.failed());
    }
    round.CheckLetter('S');
    EXPECT_EQ(round.currentHangmanState(), 5);
    EXPECT_EQ(round.wrongLetters(), 5);
}

TEST(HangmanCounters, DamagedValuesReadAsZeroAndNeverOverflow) {
    EXPECT_EQ(ClampCounter(-5), 0);
    EXPECT_EQ(ClampCounter(12), 12);
    EXPECT_EQ(Incremented(0), 1);
    EXPECT_EQ(Incremented(-40), 1);
    // Adding 1 here would overflow a signed int, so the counter stays at its maximum.
    EXPECT_EQ(Incremented(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace hangman
