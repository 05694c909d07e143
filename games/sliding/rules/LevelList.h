// The level list of the sliding puzzle (content/SlidingPuzzle/levels.txt):
// one level per line, easy first: the grid size (pieces per side) and the
// resource names of the level's pictures, separated by spaces; a game of the
// level shows one of them. Blank lines and lines starting with '#' are
// skipped; a line with a size outside [kMinSize, kMaxSize], no name, or a
// name that is absolute or climbs out of the content folder is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sliding {

struct LevelEntry {
    int size = 3;
    std::string picture;                    // the first picture named
    std::vector<std::string> morePictures;  // the others, in order

    int PictureCount() const { return 1 + static_cast<int>(morePictures.size()); }
    // Picture i of the level (0 is `picture`), i brought into range.
    const std::string& Picture(int i) const;
};

struct LevelList {
    std::vector<LevelEntry> levels;
    std::vector<int> refusedLines;  // 1-based line numbers
};

LevelList ParseLevelList(std::string_view text);

}  // namespace sliding
