/*
 * Gives the level list parser one text of good and bad lines, and checks that the good ones become
 * levels in their order while the bad ones are only reported by line number.
 */
#include <gtest/gtest.h>

#include "games/sliding/rules/LevelList.h"

namespace sliding {
namespace {

TEST(LevelList, ReadsGoodLinesAndRefusesTheRest) {
    const LevelList l = ParseLevelList(
        "# levels\n"
        "\n"
        "3 SlidingPuzzle/mountains\n"
        "  4\tSlidingPuzzle/lighthouse  \r\n"
        "1 SlidingPuzzle/too_small\n"    // 5
        "11 SlidingPuzzle/too_big\n"     // 6
        "x SlidingPuzzle/no_number\n"    // 7
        "5\n"                            // 8: no picture
        "5 ../outside\n"                 // 9
        "5 /etc/passwd\n"                // 10
        "5 SlidingPuzzle/city ../up\n"   // 11: one unsafe name spoils the line
        "4x SlidingPuzzle/bad_number\n"  // 12
        "5 SlidingPuzzle/city \t SlidingPuzzle/reef  SlidingPuzzle/more\n"
        "6 SlidingPuzzle/mosaic");
    ASSERT_EQ(l.levels.size(), 4u);
    EXPECT_EQ(l.levels[0].size, 3);
    EXPECT_EQ(l.levels[0].picture, "SlidingPuzzle/mountains");
    // Leading spaces, the tab, trailing spaces and the carriage return are all stripped; any left
    // over would become part of the picture name.
    EXPECT_EQ(l.levels[1].size, 4);
    EXPECT_EQ(l.levels[1].picture, "SlidingPuzzle/lighthouse");
    EXPECT_EQ(l.levels[1].PictureCount(), 1);
    // Several pictures for one level, any spacing between them.
    const LevelEntry& several = l.levels[2];
    EXPECT_EQ(several.size, 5);
    EXPECT_EQ(several.PictureCount(), 3);
    EXPECT_EQ(several.Picture(0), "SlidingPuzzle/city");
    EXPECT_EQ(several.Picture(1), "SlidingPuzzle/reef");
    EXPECT_EQ(several.Picture(2), "SlidingPuzzle/more");
    EXPECT_EQ(several.Picture(7), "SlidingPuzzle/more");  // brought into range
    EXPECT_EQ(several.Picture(-1), "SlidingPuzzle/city");
    // The last line has no line break and must still be read.
    EXPECT_EQ(l.levels[3].picture, "SlidingPuzzle/mosaic");
    // Numbers count from 1 and include the comment and the blank line, so the first bad line,
    // after two good ones, is 5.
    EXPECT_EQ(l.refusedLines, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(ParseLevelList("").levels.empty());
}

}  // namespace
}  // namespace sliding
