// The crossword model: cell positions, cells, clues, one puzzle with its play
// state, and the sections that group the puzzle files. Plain data; the
// operations on it live in CrosswordSession (selection and entry) and
// CrosswordProgress (what is kept between launches).
#pragma once

#include <string>
#include <vector>

namespace crossword {

struct Pos {
    int rowIndex = 0;  // 0 = top row
    int colIndex = 0;  // 0 = left column
    friend bool operator==(const Pos&, const Pos&) = default;
};

enum class Direction { Across = 0, Down = 1 };

inline Direction Other(Direction d) {
    return d == Direction::Across ? Direction::Down : Direction::Across;
}

struct CrosswordCell {
    bool isBlock = false;
    bool isNumbered = false;
    int number = 0;                 // 0 when not numbered
    char16_t correctCharacter = 0;  // lower case
    char16_t setCharacter = 0;      // lower case; 0 = empty
    Pos thisPos;
    Pos acrossStartPos, acrossEndPos;
    Pos downStartPos, downEndPos;
};

struct CrosswordClue {
    int number = 0;
    std::string clue;
};

struct Crossword {
    std::string sectionUniqueId;
    int levelIndex = 0;
    std::string name;
    int size = 0;
    std::vector<std::vector<CrosswordCell>> cells;  // cells[row][col]
    std::vector<CrosswordClue> acrossClues, downClues;
    bool showIncorrect = false;
    float timer = 0;
    bool completed = false;

    const CrosswordCell& at(Pos p) const { return cells[p.rowIndex][p.colIndex]; }
    CrosswordCell& at(Pos p) { return cells[p.rowIndex][p.colIndex]; }
    bool Inside(Pos p) const {
        return p.rowIndex >= 0 && p.colIndex >= 0 && p.rowIndex < size && p.colIndex < size;
    }
};

// The key under which a puzzle's progress is stored: "<section id>_<level index>".
inline std::string CrosswordKey(const std::string& sectionUniqueId, int levelIndex) {
    return sectionUniqueId + "_" + std::to_string(levelIndex);
}
inline std::string CrosswordKey(const Crossword& c) {
    return CrosswordKey(c.sectionUniqueId, c.levelIndex);
}

struct SectionInfo {
    std::string displayName;
    std::string uniqueId;
    std::vector<std::string> crosswordFiles;  // resource names, in level order
};

}  // namespace crossword
