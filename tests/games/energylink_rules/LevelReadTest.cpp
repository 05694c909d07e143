// Reading and checking level lines: what is accepted, and every way a damaged
// line is refused with a reason.
#include <gtest/gtest.h>

#include "games/energylink/rules/Level.h"

namespace energylink {
namespace {

// A square with one diagonal: 1-2-3-4-1-3 traces all five lines.
constexpr const char* kGood =
    R"([[[1,0,0],[2,200,0],[3,200,200],[4,0,200]],[[1,2],[2,3],[3,4],[4,1],[1,3]],[1,2,3,4,1,3]])";

// The asserts on `r.level` and on the node count stop the test early, because the lines after them
// dereference the optional and index `nodes[2]`.
TEST(LevelReadTest, ReadsNodesLinksAndPath) {
    LevelRead r = ReadLevel(kGood);
    ASSERT_TRUE(r.level) << r.error;
    const Level& l = *r.level;
    ASSERT_EQ(l.nodes.size(), 4u);
    EXPECT_EQ(l.nodes[2].number, 3);
    EXPECT_FLOAT_EQ(l.nodes[2].x, 200);
    EXPECT_EQ(l.links.size(), 5u);
    EXPECT_EQ(l.path, (std::vector<int>{1, 2, 3, 4, 1, 3}));
    // `FindLink` gives the zero-based position in `links` and takes the two ends in either order:
    // the link stored as [1,3] is the fifth, so asking for 3,1 gives 4. The square has no 2-4
    // diagonal, hence -1.
    EXPECT_EQ(l.FindLink(3, 1), 4);
    EXPECT_EQ(l.FindLink(2, 4), -1);
}

// Numbers may come as JSON strings, even with a leading space as in " 100.5", and may be mixed
// with plain ones in the same entry. A third value in a link, here the 9, does not get the line
// refused.
TEST(LevelReadTest, AcceptsStringsForNumbersAndExtraLinkValues) {
    LevelRead r = ReadLevel(
        R"([[["1","0","0"],["2"," 100.5",0],[3,0,"100"]],[["1","2",9],[2,3],[3,1]],["1",2,"3",1]])");
    ASSERT_TRUE(r.level) << r.error;
    EXPECT_FLOAT_EQ(r.level->nodes[1].x, 100.5f);
    EXPECT_EQ(r.level->path, (std::vector<int>{1, 2, 3, 1}));
}

TEST(LevelReadTest, RefusesDamagedLines) {
    struct Case {
        const char* what;
        const char* line;
    };
    // Several cases are built so that a simple count cannot refuse them. In "a path tracing a line
    // twice" the path has three stops for two links, which is the right length, and only following
    // it shows that 2-3 is left out. "a line twice" gives the second link as [2,1], so a reversed
    // pair must count as the same link.
    const Case cases[] = {
        {"empty line", ""},
        {"not JSON", "[[[1,0,0]"},
        {"not an array", R"({"nodes":[]})"},
        {"two parts only", R"([[[1,0,0],[2,1,0]],[[1,2]]])"},
        {"a missing node", R"([[[1,0,0],[2,200,0]],[[1,2],[2,3]],[1,2,3]])"},
        {"a link to node 0", R"([[[1,0,0],[2,200,0]],[[0,2]],[0,2]])"},
        {"an empty node number", R"([[["",0,0],[2,200,0]],[[1,2]],[1,2]])"},
        {"nodes out of order", R"([[[2,0,0],[1,200,0]],[[1,2]],[1,2]])"},
        {"a node without position", R"([[[1,0],[2,200,0]],[[1,2]],[1,2]])"},
        {"a position that is text", R"([[[1,"left",0],[2,200,0]],[[1,2]],[1,2]])"},
        {"a line to itself", R"([[[1,0,0],[2,200,0]],[[1,1],[1,2]],[1,1,2]])"},
        {"a line twice", R"([[[1,0,0],[2,200,0]],[[1,2],[2,1]],[1,2,1]])"},
        {"a path that skips a link",
         R"([[[1,0,0],[2,200,0],[3,200,200]],[[1,2],[2,3],[3,1]],[1,2,3]])"},
        {"a path step along no link", R"([[[1,0,0],[2,200,0],[3,200,200]],[[1,2],[2,3]],[1,3,2]])"},
        {"a path tracing a line twice",
         R"([[[1,0,0],[2,200,0],[3,200,200]],[[1,2],[2,3]],[1,2,1]])"},
        {"a path stop naming a missing node", R"([[[1,0,0],[2,200,0]],[[1,2]],[1,7]])"},
        {"no links", R"([[[1,0,0],[2,200,0]],[],[1]])"},
        {"too wide for the board", R"([[[1,0,0],[2,5000,0]],[[1,2]],[1,2]])"},
        {"an infinite-looking coordinate", R"([[[1,1e300,0],[2,0,0]],[[1,2]],[1,2]])"},
        {"deep nesting", "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]"},
    };
    for (const Case& c : cases) {
        LevelRead r = ReadLevel(c.line);
        EXPECT_FALSE(r.level) << c.what;
        // A refusal has two halves, no level and a reason, so a reader that fails silently does
        // not pass.
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

TEST(LevelReadTest, WrittenLevelsReadBack) {
    Level l = *ReadLevel(kGood).level;
    // The value has two decimals on purpose: writing keeps one, so 12.34 reads back as 12.3.
    l.nodes[0].x = 12.34f;
    LevelRead back = ReadLevel(WriteLevel(l));
    ASSERT_TRUE(back.level) << back.error;
    EXPECT_FLOAT_EQ(back.level->nodes[0].x, 12.3f);
    EXPECT_EQ(back.level->path, l.path);
    EXPECT_EQ(back.level->links.size(), l.links.size());
}

TEST(LevelReadTest, SplitsAtLineFeeds) {
    // A carriage return before the feed is dropped with it, and a feed at the very end does not
    // open another line. The blank line in the third text is kept, so "c" stays at index 2.
    EXPECT_EQ(SplitLevelFile("a\nb\r\nc"), (std::vector<std::string_view>{"a", "b", "c"}));
    EXPECT_EQ(SplitLevelFile("a\nb\n"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_EQ(SplitLevelFile("a\n\nc"), (std::vector<std::string_view>{"a", "", "c"}));
    EXPECT_TRUE(SplitLevelFile("").empty());
}

TEST(LevelReadTest, ClampsStoredLevelIndex) {
    // Used indices run from 0 to 259; 259 and 260 sit on either side of the upper limit.
    const std::pair<int, int> cases[] = {{-1, 0},    {-100000, 0}, {0, 0},      {137, 137},
                                         {259, 259}, {260, 259},   {99999, 259}};
    for (auto [stored, used] : cases) EXPECT_EQ(ClampLevelIndex(stored), used) << stored;
}

}  // namespace
}  // namespace energylink
