// The clue bank: our own answers and clues, one "ANSWER<tab>clue" per line,
// or "ANSWER<tab>plain<tab>wordplay<tab>allusive" for an answer with three
// graded clues: a plain definition, a light bit of wordplay, and an allusion
// ('#' lines are comments). The constructor fills grids from it and the
// content test holds every entry to the same rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crossword {

inline constexpr int kMinAnswerLength = 3;
inline constexpr int kMaxAnswerLength = 13;

inline constexpr int kClueTiers = 3;

struct ClueEntry {
    std::string answer;              // upper case A-Z
    std::vector<std::string> clues;  // one, or kClueTiers from easiest to hardest
};

struct ClueBank {
    std::vector<ClueEntry> entries;
    std::vector<std::string> problems;  // one line per refused entry
};

// Reads the bank; an entry with a bad answer, an empty clue, a number of clues
// other than 1 or kClueTiers, the same clue twice, a clue that gives its answer
// away, or an answer seen before is refused and reported.
ClueBank ParseClueBank(std::string_view text);

// True when a word of the clue contains the answer or a simple form of it
// (the answer without a final S, ES, ED, ING, ER, Y or E), ignoring case.
bool ClueGivesAwayAnswer(std::string_view answer, std::string_view clue);

}  // namespace crossword
