// The text table format and the level menu's page and swipe rules.
#include <gtest/gtest.h>

#include "games/energylink/rules/LevelPages.h"
#include "games/energylink/rules/TextTable.h"

namespace energylink {
namespace {

TEST(TextTableTest, ParsesEntries) {
    // `\\n` puts a backslash and an n in the text, and the parser turns them into a line feed.
    // "formula" is split at its first equals sign only. The second "btnStart" is dropped with a
    // warning and the first value stays, so seven lines give five entries.
    TextTable t = ParseTextTable(
        "# comment without equals\n"
        "  btnStart =  Play  \r\n"
        "Total Score: = Total score: \n"
        "lb_ins=Line one\\nLine two\n"
        "formula=a=b\n"
        "btnStart=Again\n"
        "empty=");
    EXPECT_EQ(t.entries.at("btnStart"), "Play");
    // The key keeps its inner text; only the white space around it goes.
    EXPECT_EQ(t.entries.at("Total Score:"), "Total score:");
    EXPECT_EQ(t.entries.at("lb_ins"), "Line one\nLine two");
    EXPECT_EQ(t.entries.at("formula"), "a=b");
    EXPECT_EQ(t.entries.at("empty"), "");
    EXPECT_EQ(t.entries.size(), 5u);
    ASSERT_EQ(t.warnings.size(), 1u);
    EXPECT_NE(t.warnings[0].find("btnStart"), std::string::npos);
}

TEST(LevelPagesTest, PagesOf260Levels) {
    // Ten levels to a page, counted from 0: level 249 closes page 24 and 250 opens page 25. With
    // no levels the last page is 0, not -1.
    EXPECT_EQ(LastPage(), 25);
    EXPECT_EQ(PageOf(0), 0);
    EXPECT_EQ(PageOf(249), 24);
    EXPECT_EQ(PageOf(250), 25);
    EXPECT_EQ(PageOf(259), 25);
    EXPECT_EQ(LastPage(0), 0);
}

TEST(LevelPagesTest, SwipeForce) {
    // The force grows with the length of the whole drag, here 500 for 300 and 400, and comes to 5.
    // Its sign follows the horizontal part.
    EXPECT_FLOAT_EQ(SwipeForce(300, 400, 0.02f, 0.7f), 0.35f * 500 * 0.02f / 0.7f);
    EXPECT_LT(SwipeForce(-300, 0, 0.02f, 0.5f), 0);
    EXPECT_FLOAT_EQ(SwipeForce(-3000, 0, 1.f, 0.1f), -kMaxSwipeForce);
    // Down and up in the same instant: the strongest flick, or none at all.
    EXPECT_FLOAT_EQ(SwipeForce(50, 0, 0.02f, 0), kMaxSwipeForce);
    // No movement has to win over the zero duration, which would otherwise give the strongest
    // flick.
    EXPECT_FLOAT_EQ(SwipeForce(0, 0, 0.02f, 0), 0);
}

TEST(LevelPagesTest, SwipeTargets) {
    // Screen width 1080: half 540, quarter 270.
    struct Case {
        const char* what;
        float force, pos;
        int page;
        PageMove move;
    };
    // The limits are strict: a slow drag moves on at 269 but not at 270, and goes back at 1081 but
    // not at 1080. A flick also needs the page to be off centre to its own side, so 540 stays.
    const Case cases[] = {
        {"flick left moves on", -5, 300, 3, PageMove::Next},
        {"flick right goes back", 5, 700, 3, PageMove::Previous},
        {"flick with the page centred stays", 5, 540, 3, PageMove::Stay},
        {"flick left on the last page stays", -15, 100, 25, PageMove::Stay},
        {"flick right on the first page stays", 15, 900, 0, PageMove::Stay},
        {"slow drag far left moves on", 0.5f, 269, 3, PageMove::Next},
        {"slow drag at a quarter stays", 0.5f, 270, 3, PageMove::Stay},
        {"slow drag at the full width stays", 0.5f, 1080, 3, PageMove::Stay},
        {"slow drag beyond the width goes back", 0.5f, 1081, 3, PageMove::Previous},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeTarget(c.force, c.pos, 1080, c.page, 25), c.move) << c.what;
}

}  // namespace
}  // namespace energylink
