// The text pieces content readers share: the content name rule, trimming,
// XML escaping, and the half-even roundings.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/ContentName.h"
#include "base/Rounding.h"
#include "base/Text.h"

namespace tovani::base {
namespace {

// Fixes what the shared text and rounding helpers answer at their edges: names that could leave
// their folder, blank or empty text, ties, and numbers outside the range of int. Most checks
// compare a plain call with a literal result. Two pieces carry state: ContentLines moves forward
// with each Next call, and the rounding test changes the floating-point mode of the running
// thread, which it must put back before other tests run.
TEST(ContentName, ANameStaysInsideItsFolder) {
    struct Case {
        const char* name;
        bool name_ok, path_ok;
    };
    const Case cases[] = {
        {"heart", true, true},         {"flag_japan.png", true, true},
        {"Memory/heart", false, true}, {"SlidingPuzzle/city", false, true},
        {"a/b/c", false, true},        {"", false, false},
        {"/etc/passwd", false, false}, {"Memory/", false, false},
        {"a//b", false, false},        {"../secret", false, false},
        {"Memory/../x", false, false}, {"x..y", false, false},
        {"a\\b", false, false},        {"C:evil", false, false},
        {"my pic", true, true},  // a downloaded set may name a picture so
        {"tab\there", false, false},   {"line\nbreak", false, false},
        {"del\x7f", false, false},
    };
    // Both rules run on the same text. A path may have single slashes between non-empty parts,
    // while a name may have none, so a row can pass as a path and fail as a name, but not the
    // other way round.
    for (const Case& c : cases) {
        EXPECT_EQ(IsSafeContentName(c.name), c.name_ok) << c.name;
        EXPECT_EQ(IsSafeContentPath(c.name), c.path_ok) << c.name;
    }
    // The length is given because a view made from the bare literal would end at the zero byte and
    // see only "a".
    EXPECT_FALSE(IsSafeContentName(std::string_view("a\0b", 3)));
}

TEST(Text, TrimDropsAsciiBlanksAtBothEndsOnly) {
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("\v\fx\f"), "x");
    EXPECT_EQ(Trim(" \r\n\t"), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trimmed(" keep "), std::string("keep"));
}

TEST(Text, SplitKeepsEveryPartEvenEmptyOnes) {
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(Split("a,,b", ','), (Parts{"a", "", "b"}));
    EXPECT_EQ(Split(",x,", ','), (Parts{"", "x", ""}));
    // The number of parts is the number of separators plus one, so empty text still gives one
    // empty part and not an empty list.
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("no separator", ','), (Parts{"no separator"}));
}

TEST(Text, ContentLinesSkipBlanksAndCommentsButCountThem) {
    // Skipped lines still advance the count: the header is 1, the blank 2, "first" 3, the indented
    // comment 4, the next blank 5, and "last" 6 although no line break ends it.
    ContentLines lines("# header\r\n\n  first \r\n\t# indented comment\n\n last");
    std::vector<std::pair<std::string, int>> got;
    for (std::string_view s; lines.Next(s);) got.emplace_back(std::string(s), lines.number());
    const std::vector<std::pair<std::string, int>> want{{"first", 3}, {"last", 6}};
    EXPECT_EQ(got, want);
    std::string_view s;
    EXPECT_FALSE(lines.Next(s)) << "stays at the end";
    EXPECT_FALSE(ContentLines("").Next(s));
    EXPECT_FALSE(ContentLines("\n \n#x\n").Next(s));
}

TEST(Text, XmlEscapeCoversTheFiveReservedCharacters) {
    // The ampersands that escaping adds must not be escaped again: "<" becomes "&lt;" and not
    // "&amp;lt;".
    EXPECT_EQ(XmlEscape(R"(<a href="x">Tom & Jerry's</a>)"),
              "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;");
    EXPECT_EQ(XmlEscape("plain é"), "plain é");
}

TEST(Rounding, HalvesGoToTheEvenNeighbourWhateverTheRoundingMode) {
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(RoundHalfEven(2.5), 2) << mode;
        EXPECT_EQ(RoundHalfEven(3.5), 4) << mode;
        EXPECT_EQ(RoundHalfEven(-2.5), -2) << mode;
        EXPECT_EQ(RoundHalfEven(2.4), 2) << mode;
        // The sum is exact in a double, so this is a true tie, and its even neighbour is too large
        // for a 32-bit int.
        EXPECT_EQ(RoundHalfEvenToLong(1e12 + 0.5), 1000000000000LL) << mode;
        EXPECT_EQ(std::fegetround(), mode) << "the caller's mode is put back";
    }
    // The mode outlives the test, so leaving the last one set would change the float results of
    // later tests on this thread.
    std::fesetround(FE_TONEAREST);
}

TEST(Rounding, ToIntIsDefinedForEveryFloat) {
    EXPECT_EQ(RoundHalfEvenToInt(2.5), 2);
    EXPECT_EQ(RoundHalfEvenToInt(-3.5), -4);
    // Converting NaN or an out-of-range double straight to int is undefined in C++. NaN must
    // therefore give 0, and values too large or too small must stop at the ends of int.
    EXPECT_EQ(RoundHalfEvenToInt(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEvenToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfEvenToInt(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::min());
}

TEST(Rounding, PercentHalfEvenIsExactAndTotal) {
    struct Case {
        int part, whole, want;
    };
    // Ties go to the even percent: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38. A whole of
    // zero or less gives 0, and results are held to 0..100, so 7/5 gives 100. The last row would
    // overflow a 32-bit int if the part were multiplied by 100.
    const Case cases[] = {
        {1, 8, 12},  {3, 8, 38},
        {1, 3, 33},  {2, 3, 67},
        {3, 4, 75},  {59, 200, 30},  // a true 29.5, which binary fractions put a hair below
        {1, 200, 0}, {0, 0, 0},
        {5, -1, 0},  {7, 5, 100},
        {-3, 5, 0},  {2147483647, 2147483647, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentHalfEven(c.part, c.whole), c.want) << c.part << "/" << c.whole;
}

}  // namespace
}  // namespace tovani::base
