/*
 * Runs one word of hangman as plain state, with no drawing. The constructor upper-cases the word
 * and the keyboard, CountLettersInWord then builds masked_ beside currentWord_, index for index,
 * and CheckLetter uncovers positions in it or hands a miss to WrongLetter. CountLettersInWord has
 * to run first: while masked_ is empty no letter can match, so each would count as wrong.
 */
#include "games/hangman/rules/HangmanRound.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace hangman {

namespace {
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
}  // namespace

HangmanRound::HangmanRound(std::string word, std::string keyboardLetters, int pictureCount)
    : currentWord_(std::move(word)),
      keyboard_(std::move(keyboardLetters)),
      pictureCount_(std::max(1, pictureCount)) {
    for (char& c : currentWord_) c = Upper(c);
    for (char& c : keyboard_) c = Upper(c);
}

bool HangmanRound::OnKeyboard(char letter) const {
    return keyboard_.find(Upper(letter)) != std::string::npos;
}

int HangmanRound::CountLettersInWord() {
    masked_.clear();
    int count = 0;
    for (char c : currentWord_) {
        if (OnKeyboard(c)) {
            masked_.push_back(kMask);
            ++count;
        } else {
            masked_.push_back(c);
        }
    }
    currentWordLength_ = count;
    return count;
}

std::string HangmanRound::Shown() const {
    std::string shown;
    for (size_t i = 0; i < masked_.size(); ++i) {
        if (i > 0) shown.push_back(' ');
        // The mask character is itself a hyphen, so the word's own character decides: X-RAY starts
        // out masked as five hyphens, yet reads _ - _ _ _ here.
        const bool hidden = masked_[i] == kMask && OnKeyboard(currentWord_[i]);
        shown.push_back(hidden ? '_' : masked_[i]);
    }
    return shown;
}

LetterResult HangmanRound::CheckLetter(char letter) {
    LetterResult result;
    if (over()) return result;
    const char upper = Upper(letter);
    for (size_t i = 0; i < currentWord_.size() && i < masked_.size(); ++i) {
        // A position counts once, however often its letter is pressed.
        if (currentWord_[i] != upper || masked_[i] != kMask) continue;
        masked_[i] = upper;
        ++lettersFound_;
        ++result.matched;
    }
    if (result.matched > 0) {
        if (lettersFound_ >= currentWordLength_) solved_ = result.solved = true;
    } else {
        WrongLetter();
    }
    return result;
}

WrongResult HangmanRound::WrongLetter() {
    WrongResult result;
    if (failed_ || solved_) {
        result.state = currentHangmanState_;
        return result;
    }
    // With 8 pictures the states run 0 to 7, so the seventh wrong letter moves 6 to 7 and fails.
    // With one picture the first miss fails and min keeps the state at 0.
    ++wrongLetters_;
    // The picture about to appear is the last one: this letter loses.
    if (currentHangmanState_ + 1 >= pictureCount_ - 1) failed_ = result.failed = true;
    currentHangmanState_ = std::min(currentHangmanState_ + 1, pictureCount_ - 1);
    result.state = currentHangmanState_;
    return result;
}

int ClampCounter(int stored) {
    return std::max(0, stored);
}

int Incremented(int counter) {
    // INT_MAX stays as it is, since adding 1 would overflow; a damaged -5 becomes 0 and then 1.
    return counter < INT_MAX ? ClampCounter(counter) + 1 : counter;
}

}  // namespace hangman
