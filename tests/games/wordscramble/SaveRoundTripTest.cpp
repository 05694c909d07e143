// The save text read back through the services' lenient JSON reader: bare True/False, a raw
// U+0000 inside a string, and every field as written.
#include <gtest/gtest.h>

#include "engine/services/Json.h"
#include "games/wordscramble/rules/SaveFile.h"

namespace Hexloom::WordGame::test {

TEST(SaveRoundTrip, WhatIsWrittenIsReadBack) {
    SaveData d;
    d.currentHints = 7;
    d.activeCategory = "Sea Life";
    d.activeLevelIndex = 4;
    d.activeDailyPuzzleIndex = 12;
    d.nextDailyPuzzleAt = "20270101";
    for (int k = 0; k < 2; ++k) {
        BoardState s;
        s.wordBoardId = "Sea_Life_" + std::to_string(k);
        s.wordBoardSize = 2;
        s.words = {"AB", "C"};
        s.foundWords = {k == 0, false};
        s.tileStates = {k == 0 ? TileState::Found : TileState::UsedButNotFound,
                        k == 0 ? TileState::Found : TileState::UsedButNotFound,
                        TileState::UsedButNotFound, TileState::NotUsed};
        s.tileLetters = {'A', 'B', 'C', '\0'};
        s.nextHintIndex = k;
        s.hintLettersShown = {{1, 0}, {0, 1}};
        d.savedBoardStates.push_back(s);
    }
    d.completedLevels = {"Sea_Life_3", "DailyPuzzle_1"};

    std::string text = WriteSaveText(d);
    ASSERT_NE(text.find(std::string("\"", 1) + '\0' + "\""), std::string::npos)
        << "an empty cell is a raw U+0000 between quotes";
    auto parsed = engine::ParseJsonLenient(text);
    ASSERT_TRUE(parsed) << parsed.Error();
    std::vector<std::string> problems;
    EXPECT_EQ(ReadSaveData(*parsed, &problems), d);
    EXPECT_TRUE(problems.empty());
    // And written again, byte for byte the same.
    EXPECT_EQ(WriteSaveText(ReadSaveData(*parsed)), text);
}

}  // namespace Hexloom::WordGame::test
