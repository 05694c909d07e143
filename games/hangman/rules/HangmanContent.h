// The shipped hangman content and its readers.
//
// content/Hangman/topics.txt holds the topics, each a block of "key: value" lines:
//
//   # comment lines and blank lines are skipped
//   topic: Animals
//   color: #3f9b5a
//   split: _                      (optional; the first character separates the words)
//   words: ELEPHANT_GIRAFFE_...   (may repeat; the lines are joined by the separator)
//
// Entries are trimmed; empty ones (a doubled separator, a trailing one) are skipped, and so is
// an entry without a letter A to Z or with a character outside printable ASCII. A topic with
// no name or no word left is skipped.
//
// content/Hangman/gallows.txt draws the pictures on a 100 x 100 board (x right, y down):
//
//   state              a new picture: the one before plus the pieces below it
//   line X1 Y1 X2 Y2 WIDTH PAINT
//   disc X Y RADIUS PAINT
//   ring X Y RADIUS WIDTH PAINT
//   win                the rescued figure: a picture of its own, drawn from nothing
//
// PAINT is one of "wood", "rope", "figure", "face", "ground". Fewer than kMinPictures
// pictures is an error: the caller falls back to the built-in drawing.
#pragma once

#include <string>
#include <vector>

namespace hangman {

struct Rgb {
    float r = 1, g = 1, b = 1;
};

struct HMTopic {
    std::string topic;
    std::vector<std::string> words;
    Rgb topicColor;
};

struct TopicsRead {
    std::vector<HMTopic> topics;
    std::vector<std::string> problems;
};

// Splits `words` at the first character of `splitCharacter` ("_" when empty), trimming the
// entries and skipping empty ones.
std::vector<std::string> SplitWords(const std::string& words, const std::string& splitCharacter);
// An entry a player can guess: printable ASCII with at least one letter A to Z.
bool PlayableEntry(const std::string& entry);
TopicsRead ReadTopics(const std::string& text);

enum class Paint { Wood, Rope, Figure, Face, Ground };
struct Shape {
    enum class Kind { Line, Disc, Ring } kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends, or a circle's centre in (x1, y1)
    float radius = 0;
    float width = 0;
    Paint paint = Paint::Wood;
};
using Picture = std::vector<Shape>;

inline constexpr int kMinPictures = 2;
// Each picture repeats the one before it, so a drawing's size grows with
// pictures x pieces: both are held to far more than a gallows needs (the
// shipped one has 8 pictures of at most 35 pieces). Lines past a limit are
// skipped with a problem, as are problems past kMaxGallowsProblems.
inline constexpr int kMaxPictures = 32;
inline constexpr int kMaxPieces = 256;
inline constexpr int kMaxGallowsProblems = 20;
// Board coordinates run from 0 to this.
inline constexpr float kBoardUnits = 100;

struct GallowsRead {
    std::vector<Picture> states;  // state 0 is the empty gallows
    Picture win;
    std::vector<std::string> problems;
    bool ok() const { return static_cast<int>(states.size()) >= kMinPictures; }
};
GallowsRead ReadGallows(const std::string& text);
// A plain drawing used when the shipped one cannot be read.
const std::string& BuiltInGallows();

}  // namespace hangman
