// One hangman word in play: masking it, checking letters, and the gallows picture reached.
//
//   HangmanRound round("ICE CREAM", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 8);
//   round.CountLettersInWord();        // "--- -----", 8 positions to guess
//   round.CheckLetter('E');            // both E's uncovered: "--E --E--"
//   round.CheckLetter('Z');            // wrong: picture 1 of 0..7
//
// Characters that are not keyboard letters (spaces, hyphens, apostrophes) are shown from the
// start and are not positions to guess. The word is lost on the wrong letter that brings up
// the last picture.
#pragma once

#include <string>

namespace hangman {

// Preference keys.
namespace keys {
inline constexpr const char* kWinScore = "HangmanWinScore";    // int, words won
inline constexpr const char* kLoseScore = "HangmanLoseScore";  // int, words lost
}  // namespace keys

inline constexpr char kMask = '-';

struct LetterResult {
    int matched = 0;      // positions uncovered by this letter
    bool solved = false;  // this letter uncovered the last one
};

struct WrongResult {
    bool failed = false;  // this wrong letter lost the word
    int state = 0;        // the picture now shown
};

class HangmanRound {
  public:
    // `word` is upper-cased; `pictureCount` is the number of gallows pictures (at least 1 is
    // assumed: fewer count as 1, so the first wrong letter loses).
    HangmanRound(std::string word, std::string keyboardLetters, int pictureCount);

    // Rebuilds the masked text and returns the number of masked positions.
    int CountLettersInWord();
    // Uncovers every position holding `letter` (upper-cased). Ignored once over.
    LetterResult CheckLetter(char letter);
    // One more piece of the picture. Ignored once failed.
    WrongResult WrongLetter();
    // The masked text as the player reads it: a hidden letter is "_" (so a hyphen in the word
    // cannot be taken for one), characters are one space apart, words three.
    std::string Shown() const;
    // Whether `letter` is on the keyboard.
    bool OnKeyboard(char letter) const;

    const std::string& currentWord() const { return currentWord_; }
    const std::string& masked() const { return masked_; }
    int currentWordLength() const { return currentWordLength_; }
    int lettersFound() const { return lettersFound_; }
    int howManyLeft() const { return currentWordLength_ - lettersFound_; }
    int currentHangmanState() const { return currentHangmanState_; }
    int pictureCount() const { return pictureCount_; }
    int wrongLetters() const { return wrongLetters_; }
    bool solved() const { return solved_; }
    bool failed() const { return failed_; }
    bool over() const { return solved_ || failed_; }

  private:
    std::string currentWord_;
    std::string keyboard_;
    std::string masked_;
    int pictureCount_;
    int currentWordLength_ = 0;
    int lettersFound_ = 0;
    int currentHangmanState_ = 0;
    int wrongLetters_ = 0;
    bool solved_ = false;
    bool failed_ = false;
};

// A stored counter as read back: damaged (negative) values count as 0.
int ClampCounter(int stored);
// The counter after one more, kept from overflowing.
int Incremented(int counter);

}  // namespace hangman
