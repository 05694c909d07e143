// Whole hangman words on the scene: won with taps, lost with wrong letters, played from the
// keyboard, with the counters stored and shown across new words.
#include <algorithm>

#include "HangmanFixture.h"
#include "engine/input/Input.h"

namespace hangman::test {
namespace {

// The word is whatever the scene dealt: the letters to press are read from the running game, so no
// expectation here names a particular word.
TEST(HangmanScene, AWordWonWithTapsCountsOneWinAndRescuesTheFigure) {
    HangmanGame g(7);
    g.Load();
    HMGameController& game = g.game();
    EXPECT_FALSE(game.UINextButton->interactable());
    EXPECT_FALSE(g.h.IsActive("NewGameStartArrow"));
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 0");
    EXPECT_EQ(g.ShownState(), 0);
    EXPECT_FALSE(g.h.IsActive("hangmanWin"));
    // The label and the underscores below are both held against currentWordLength, so that field
    // has to count hidden places, one underscore each.
    EXPECT_EQ(g.h.TextOf("UILettersLeft"), std::to_string(game.currentWordLength));
    EXPECT_FALSE(g.h.TextOf("UITopicText").empty());
    // Every letter is hidden at first.
    const std::string shown = g.h.TextOf("UISolveText");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '_'), game.currentWordLength);

    // One wrong letter first: it is marked and a piece is added.
    const char wrong = g.WrongLetters()[0];
    ASSERT_TRUE(g.Press(wrong));
    EXPECT_FALSE(g.Key(wrong)->interactable());
    // The key can no longer be pressed, so disabledColor is the colour it is drawn in; a wrong
    // guess has to put its own colour there.
    EXPECT_EQ(g.Key(wrong)->disabledColor,
              g.Key(wrong)->GetComponent<HMLetterButton>()->wrongLetterColor);
    EXPECT_EQ(g.ShownState(), 1);
    EXPECT_EQ(g.LastSound(), "click");
    // The board shakes, and comes back to rest where it was.
    const float restX = g.h.Find("BoardStartPiece")->transform()->anchoredPosition.x;
    // Three frames are enough to catch the board away from rest, and the half second after that
    // lets the shake finish. The last comparison is exact, so the position must be put back to its
    // starting value and not merely come close to it.
    g.h.Step(3);
    EXPECT_NE(g.h.Find("BoardStartPiece")->transform()->anchoredPosition.x, restX);
    g.h.StepSeconds(0.5);
    EXPECT_EQ(g.h.Find("BoardStartPiece")->transform()->anchoredPosition.x, restX);

    // LettersOfWord() is a set, so a letter that stands in several places is pressed once and must
    // open all of them. Checking solved before each press shows that the word is not won before
    // its last missing letter.
    for (char c : g.LettersOfWord()) {
        ASSERT_FALSE(game.solved);
        ASSERT_TRUE(g.Press(c));
        EXPECT_FALSE(g.Key(c)->interactable()) << c;
    }
    EXPECT_TRUE(game.solved);
    EXPECT_EQ(game.howManyLeft, 0);
    EXPECT_EQ(g.h.TextOf("UILettersLeft"), "0");
    const std::string solved = g.h.TextOf("UISolveText");
    EXPECT_EQ(solved.find('_'), std::string::npos) << solved;
    EXPECT_TRUE(g.h.IsActive("hangmanWin"));
    EXPECT_EQ(g.ShownState(), -1);  // the win picture replaced the gallows
    EXPECT_EQ(g.h.prefs().GetInt("HangmanWinScore", -1), 1);
    // The default of -1 tells a counter that was never stored from one stored as 0: a win must not
    // write the loss counter at all.
    EXPECT_EQ(g.h.prefs().GetInt("HangmanLoseScore", -1), -1);
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 1");
    EXPECT_EQ(g.h.TextOf("UIResultText"), "SOLVED!");
    EXPECT_TRUE(game.UINextButton->interactable());
    EXPECT_TRUE(g.h.IsActive("NewGameStartArrow"));
    EXPECT_EQ(g.LastSound(), "win");

    // Keys do nothing now, and the counters are not touched again.
    const char another = g.WrongLetters()[1];
    // Index 1 is taken because the wrong letter at index 0 was already used and its key is
    // disabled. The result of the tap is ignored; what counts is that the key stays enabled.
    g.Press(another);
    EXPECT_TRUE(g.Key(another)->interactable());
    EXPECT_EQ(g.h.prefs().GetInt("HangmanWinScore", -1), 1);

    // The next word: a new scene, the counter still shown.
    ASSERT_TRUE(g.h.TapObject("UINextButton"));
    g.h.StepSeconds(0.1);
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 1");
    // The controller is fetched through instance again because the reference game was taken in the
    // scene that has just been replaced.
    EXPECT_FALSE(HMGameController::instance->solved);
    EXPECT_EQ(g.ShownState(), 0);
}

TEST(HangmanScene, AWordLostOnTheLastPictureShowsTheSolution) {
    HangmanGame g(21);
    g.Load();
    HMGameController& game = g.game();
    const int pictures = static_cast<int>(game.hangmanStates.size());
    ASSERT_GE(pictures, 7);
    const std::string wrong = g.WrongLetters();
    // One right letter on the way does not count against the player.
    const char right = *g.LettersOfWord().begin();
    // The loop below expects picture i + 1 after wrong letter i, which holds only if this right
    // letter added no picture.
    ASSERT_TRUE(g.Press(right));
    // Picture 0 is there from the start, so a loss takes one wrong letter fewer than there are
    // pictures. With 7 pictures, i runs from 0 to 5, and the sixth wrong letter shows picture 6
    // and ends the word.
    for (int i = 0; i < pictures - 1; ++i) {
        ASSERT_FALSE(game.failed) << i;
        ASSERT_TRUE(g.Press(wrong[static_cast<size_t>(i)]));
        EXPECT_EQ(g.ShownState(), i + 1);
    }
    EXPECT_TRUE(game.failed);
    EXPECT_EQ(g.ShownState(), pictures - 1);
    // Only one letter was guessed right, so the whole word can appear here only because the game
    // reveals it.
    EXPECT_EQ(g.h.TextOf("UISolutionText"), game.currentWord);
    EXPECT_EQ(g.h.TextOf("UIResultText"), "THE WORD WAS");
    EXPECT_EQ(g.h.prefs().GetInt("HangmanLoseScore", -1), 1);
    EXPECT_EQ(g.h.TextOf("LoseScore"), "LOSS: 1");
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 0");
    EXPECT_TRUE(game.UINextButton->interactable());
    EXPECT_TRUE(g.h.IsActive("NewGameStartArrow"));
    // The game-over tune comes a moment later.
    g.h.StepSeconds(0.3);
    EXPECT_EQ(g.LastSound(), "game_over_menu");
    // Nothing more moves.
    g.Press(wrong[static_cast<size_t>(pictures)]);
    // The index of the last picture must stay put: a further guess may neither step past the end
    // of hangmanStates nor count a second loss.
    EXPECT_EQ(g.ShownState(), pictures - 1);
    EXPECT_EQ(g.h.prefs().GetInt("HangmanLoseScore", -1), 1);
}

TEST(HangmanScene, TheKeyboardPlaysTooAndEnterStartsTheNextWord) {
    HangmanGame g(3);
    g.Load();
    HMGameController& game = g.game();
    const char wrong = g.WrongLetters()[0];
    // The key code is worked out by offset, which relies on the letter codes following each other
    // in order: for 'C' the offset is 2, giving the code two after A.
    g.h.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (wrong - 'A')));
    EXPECT_FALSE(g.Key(wrong)->interactable());
    EXPECT_EQ(game.currentHangmanState, 1);
    // The same key again does nothing.
    g.h.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (wrong - 'A')));
    EXPECT_EQ(game.currentHangmanState, 1);
    // No letter is tapped in this test, so solved below rests on the keyboard path alone.
    for (char c : g.LettersOfWord())
        g.h.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (c - 'A')));
    ASSERT_TRUE(game.solved);
    g.h.Key(engine::KeyCode::Return);
    g.h.StepSeconds(0.1);
    ASSERT_NE(HMGameController::instance, nullptr);
    EXPECT_FALSE(HMGameController::instance->solved);
    // The new scene shows the win made in the old one, so the count was carried over.
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 1");
}

TEST(HangmanScene, CtrlAndAltChordsGuessNoLetter) {
    HangmanGame g(3);
    g.Load();
    const char wrong = g.WrongLetters()[0];
    const auto key =
        static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (wrong - 'A'));
    // The third case adds Shift to Ctrl, so Shift must not turn a chord back into a guess. The
    // masks are printed as int because a uint8_t would be written as a character.
    for (uint8_t mods : {uint8_t{engine::kModCtrl}, uint8_t{engine::kModAlt},
                         uint8_t{engine::kModCtrl | engine::kModShift}}) {
        g.h.Chord(key, mods);
        EXPECT_TRUE(g.Key(wrong)->interactable()) << int(mods);
        EXPECT_EQ(g.game().currentHangmanState, 0) << int(mods);
    }
    // The plain key still guesses.
    g.h.Key(key);
    // This guards the loop above against passing for the wrong reason, such as a letter key that
    // never worked.
    EXPECT_EQ(g.game().currentHangmanState, 1);
}

TEST(HangmanScene, DamagedCountersReadAsZero) {
    HangmanGame g(9);
    // Both values are stored before Load(), so the scene meets them when it first fills its
    // labels.
    g.h.prefs().SetInt("HangmanWinScore", -12);
    g.h.prefs().SetInt("HangmanLoseScore", -3);
    g.Load();
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 0");
    EXPECT_EQ(g.h.TextOf("LoseScore"), "LOSS: 0");
    for (char c : g.LettersOfWord()) g.Press(c);
    // Adding one to the stored -12 would give -11. The result has to be 1, so the damaged value
    // must be treated as zero when counting too, not just when shown.
    EXPECT_EQ(g.h.prefs().GetInt("HangmanWinScore", -1), 1);
    EXPECT_EQ(g.h.TextOf("WinScore"), "WIN: 1");
}

TEST(HangmanScene, TheFirstLaunchHelpHidesTheBoardAndHoldsTheKeys) {
    HangmanGame g(4);
    g.Load(/*tutorialSeen=*/false);
    EXPECT_TRUE(g.h.IsActive("HangMantutorial"));
    EXPECT_FALSE(g.h.IsActive("BoardStartPiece"));
    // A letter of the word is chosen because lettersFound would rise if the key got past the help
    // panel; a wrong letter would leave it at 0 either way.
    const char c = *g.LettersOfWord().begin();
    g.h.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (c - 'A')));
    EXPECT_EQ(g.game().lettersFound, 0);
    ASSERT_TRUE(g.h.TapObject("CloseHangMantutorial"));
    g.h.Step();
    EXPECT_FALSE(g.h.IsActive("HangMantutorial"));
    EXPECT_TRUE(g.h.IsActive("BoardStartPiece"));
    ASSERT_TRUE(g.Press(c));
    // At least 1, not exactly 1, because the letter may stand in more than one place.
    EXPECT_GE(g.game().lettersFound, 1);
}

}  // namespace
}  // namespace hangman::test
