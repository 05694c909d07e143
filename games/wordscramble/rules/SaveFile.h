// The word game's save file "/save.dat": the hint count, the active level, the
// daily puzzle's clock, every board in progress and every completed board.
//
// The writer (ConvertToJsonString) writes compact JSON-like text with no white
// space, booleans as the bare tokens True and False, and strings between double
// quotes with no escaping at all, so an empty cell's letter is a raw U+0000
// byte. Shipped content never holds a double quote, which keeps the text
// readable by the lenient JSON reader. Example of a save with one board:
//
//   {"currentHints":3,"activeCategory":"Fruit","activeLevelIndex":0,
//    "ActiveDailyPuzzleIndex":-1,"NextDailyPuzzleAt":"19700101",
//    "savedBoardStates":[{"wordBoardId":"Fruit_0","wordBoardSize":2,"nextHintIndex":0,
//    "words":["AB"],"foundWords":[False],"tileStates":[2,2,0,0],
//    "tileLetters":["A","B","<U+0000>","<U+0000>"],"hintLetters":["0,1"]}],
//    "completedLevels":[]}
//
// (shown on several lines here; the file is one line).
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "games/wordscramble/rules/BoardState.h"

namespace Hexloom::WordGame {

// A value the writer can write: an ordered map, a list, a string, an integer or a boolean.
struct SaveValue {
    using Map = std::vector<std::pair<std::string, SaveValue>>;  // keys in writing order
    using List = std::vector<SaveValue>;
    std::variant<int, bool, std::string, List, Map> value;

    SaveValue(int v) : value(v) {}
    SaveValue(bool v) : value(v) {}
    SaveValue(std::string v) : value(std::move(v)) {}
    SaveValue(const char* v) : value(std::string(v)) {}
    SaveValue(List v) : value(std::move(v)) {}
    SaveValue(Map v) : value(std::move(v)) {}
};

std::string ConvertToJsonString(const SaveValue& value);

struct SaveData {
    int currentHints = 0;
    std::string activeCategory;
    int activeLevelIndex = 0;
    int activeDailyPuzzleIndex = -1;
    std::string nextDailyPuzzleAt;             // "yyyyMMdd", or empty
    std::vector<BoardState> savedBoardStates;  // in insertion order
    std::vector<std::string> completedLevels;

    bool operator==(const SaveData&) const = default;
};

SaveValue ConvertBoardStateToJson(const BoardState& state);
std::string WriteSaveText(const SaveData& data);

// A board state object of the save file. A missing key reads as 0, false, "" or [].
BoardState CreateBoardStateFromJson(const nlohmann::json& node);

// Reads a parsed save file (the caller parses it with the lenient reader). Board states that
// the game could not play (ValidateBoardState) are dropped, each with a line in `problems`;
// everything else is kept. A document that is not an object gives a fresh SaveData and a
// problem line.
SaveData ReadSaveData(const nlohmann::json& root, std::vector<std::string>* problems = nullptr);

}  // namespace Hexloom::WordGame
