// Small puzzles for the rules tests, written through the puzzle writer so
// they are in the shipped format.
#pragma once

#include <string>
#include <vector>

#include "games/crossword/rules/CrosswordFile.h"

namespace crossword::test {

// C A T      1 across CAT, 3 across BOW; 1 down CAB, 2 down TOW.
// A # O      The middle cells of the top and bottom rows are in an across
// B O W      word only (their down words are one cell long).
inline const std::vector<std::string> kSmall = {"CAT", "A#O", "BOW"};

inline Crossword Make(const std::vector<std::string>& rows, const std::string& section = "s",
                      int level = 0) {
    FilledGrid g;
    g.name = "fixture";
    g.rows = rows;
    for (const GridWord& w : GridWords(rows))
        (w.direction == Direction::Across ? g.acrossClues : g.downClues)[w.number] =
            "Clue " + std::to_string(w.number) + (w.direction == Direction::Across ? "A" : "D");
    return *ParseCrosswordText(WriteCrosswordText(g), section, level).crossword;
}

}  // namespace crossword::test
