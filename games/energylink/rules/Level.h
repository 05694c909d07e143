// Energy-link levels as plain data: the level file "datas/datas" holds one
// JSON array per line, [nodes, links, path]. Reading a line checks it whole,
// so a damaged level is refused with a reason instead of reaching the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace energylink {

inline constexpr int kTotalLevels = 260;
// Level units to world units: a node at (x, y) stands at (x, y) × this.
inline constexpr float kLevelUnitScale = 0.015f;
// The square board holds every level: node positions lie in [0, kBoardUnits].
inline constexpr float kBoardUnits = 600.f;
// Limits that keep a damaged line from building a huge board.
inline constexpr int kMaxNodes = 40;
inline constexpr int kMaxLinks = 120;
// Coordinates beyond this are nonsense for any board.
inline constexpr float kMaxCoordinate = 100000.f;

struct LevelNode {
    int number = 0;  // 1-based, equal to its place in the node list
    float x = 0, y = 0;
};

struct LevelLink {
    int a = 0, b = 0;  // node numbers, a != b
    int Low() const { return a < b ? a : b; }
    int High() const { return a < b ? b : a; }
};

struct Level {
    std::vector<LevelNode> nodes;
    std::vector<LevelLink> links;
    std::vector<int> path;  // node numbers; path.size() - 1 lines to trace

    // Index into `links` of the line joining a and b (either order), or -1.
    int FindLink(int a, int b) const;
};

struct LevelRead {
    std::optional<Level> level;
    std::string error;  // why the line was refused; empty when level is set
};

// Reads and checks one line of the level file: valid JSON, nodes numbered
// 1, 2, 3 … in order with numeric positions, links between two different
// existing nodes and no line twice, and a path that walks along links and
// traces every link exactly once; the nodes' extent fits the board.
LevelRead ReadLevel(std::string_view line);

// Splits the file at line feeds. A carriage return before the line feed is
// dropped, and a final line feed does not start an empty last level.
std::vector<std::string_view> SplitLevelFile(std::string_view text);

// One line of the level file for `level` (no line feed), in the form
// ReadLevel reads: numbers for node numbers and links, positions rounded to
// a tenth of a level unit.
std::string WriteLevel(const Level& level);

// A stored level index out of range (a damaged or hand-edited preference)
// becomes the nearest valid one.
int ClampLevelIndex(int index);

}  // namespace energylink
