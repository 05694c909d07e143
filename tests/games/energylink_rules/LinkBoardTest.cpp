// The drawing rules: lines lit by moving from node to node, a line traced
// twice fails, a move along no line does nothing, and the win.
#include <gtest/gtest.h>

#include "games/energylink/rules/LinkBoard.h"

namespace energylink {
namespace {

// A triangle 1-2-3 with a tail 3-4: the path 4,3,1,2,3 traces all four lines.
Level Kite() {
    // Nodes 3 and 4 have an odd number of lines (three and one), so a full trace has to start at
    // one of them and end at the other. The optional is dereferenced unchecked, so this line must
    // stay a level the reader accepts.
    return *ReadLevel(
                R"([[[1,0,0],[2,200,0],[3,100,200],[4,100,400]],[[1,2],[2,3],[3,1],[3,4]],[4,3,1,2,3]])")
                .level;
}

TEST(LinkBoardTest, StoredPathWinsAfterExactlyItsLines) {
    LinkBoard b(Kite());
    const std::vector<int>& path = b.GetLevel().path;
    EXPECT_EQ(b.Touch(path[0]).outcome, TouchOutcome::Started);
    // The first touch draws no line, and the starting node reads as visited rather than as head.
    // The head state is expected from the second stop on.
    EXPECT_EQ(b.NodeState(path[0]), kNodeVisited);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_FALSE(b.Won());
        TouchResult r = b.Touch(path[i]);
        // The closing touch reports `Won` in place of `Lit`: with five stops that is i = 4, when
        // `LinksLeft` has gone 3, 2, 1, 0.
        EXPECT_EQ(r.outcome, i + 1 == path.size() ? TouchOutcome::Won : TouchOutcome::Lit) << i;
        EXPECT_EQ(r.oldHead, path[i - 1]);
        EXPECT_EQ(b.LinkState(r.link), kLinkLit);
        EXPECT_EQ(b.NodeState(path[i]), kNodeHead);
        EXPECT_EQ(b.NodeState(path[i - 1]), path[i - 1] == path[i] ? kNodeHead : kNodeVisited);
        EXPECT_EQ(b.LinksLeft(), static_cast<int>(path.size() - 1 - i));
    }
    EXPECT_TRUE(b.Won());
    // Node 1 has a line to the head, node 3, so it is the finished board that makes this touch
    // ignored.
    EXPECT_EQ(b.Touch(1).outcome, TouchOutcome::Ignored);
}

// Each case: touches in order, the outcome of the last one, then the state.
TEST(LinkBoardTest, TouchTable) {
    struct Case {
        const char* what;
        std::vector<int> touches;
        TouchOutcome last;
        int head;
        int linksLeft;
        // `failed` and `failLink` differ after a miss: touching a node with no line to the head
        // sets only `failLink`, and the next good move clears it. Retracing a line sets both.
        bool failed;
        bool failLink;
    };
    // In "a lit line reached another way", 1,2,3,1 lights three of the four lines; moving on to 2
    // would trace 1-2 again, so the head stays at 1 and one line is left.
    const Case cases[] = {
        {"first touch starts the path", {2}, TouchOutcome::Started, 2, 4, false, false},
        {"touching the head again changes nothing",
         {2, 2},
         TouchOutcome::Ignored,
         2,
         4,
         false,
         false},
        {"resting on the head after a line",
         {4, 3, 3, 3},
         TouchOutcome::Ignored,
         3,
         3,
         false,
         false},
        {"a node with no line to the head is ignored",
         {4, 1},
         TouchOutcome::NoLine,
         4,
         4,
         false,
         true},
        {"after a miss the path goes on from the head",
         {4, 1, 3},
         TouchOutcome::Lit,
         3,
         3,
         false,
         false},
        {"moving back over the line just drawn fails",
         {4, 3, 4},
         TouchOutcome::Failed,
         3,
         3,
         true,
         true},
        {"a lit line reached another way fails",
         {1, 2, 3, 1, 2},
         TouchOutcome::Failed,
         1,
         1,
         true,
         true},
        {"nothing happens after a failure", {4, 3, 4, 1}, TouchOutcome::Ignored, 3, 3, true, true},
        {"an unknown node number is ignored", {9}, TouchOutcome::Ignored, 0, 4, false, false},
        {"node 0 is ignored", {0}, TouchOutcome::Ignored, 0, 4, false, false},
    };
    for (const Case& c : cases) {
        // A fresh board for each case, since a failure blocks later touches.
        LinkBoard b(Kite());
        TouchResult r;
        for (int t : c.touches) r = b.Touch(t);
        EXPECT_EQ(r.outcome, c.last) << c.what;
        EXPECT_EQ(b.Head(), c.head) << c.what;
        EXPECT_EQ(b.LinksLeft(), c.linksLeft) << c.what;
        EXPECT_EQ(b.Failed(), c.failed) << c.what;
        EXPECT_EQ(b.FailLink(), c.failLink) << c.what;
    }
}

TEST(LinkBoardTest, FailedLineTurnsRedOthersKeepTheirLight) {
    LinkBoard b(Kite());
    // 4,3,1 lights 3-4 and 3-1, and the last touch goes back over 3-1. The failing move does not
    // advance the head.
    for (int t : {4, 3, 1, 3}) b.Touch(t);
    const Level& l = b.GetLevel();
    EXPECT_EQ(b.LinkState(l.FindLink(1, 3)), kLinkTwice);
    EXPECT_EQ(b.LinkState(l.FindLink(3, 4)), kLinkLit);
    EXPECT_EQ(b.LinkState(l.FindLink(1, 2)), kLinkUnlit);
    EXPECT_EQ(b.Head(), 1);
}

TEST(LinkBoardTest, LockedBoardIgnoresTouchesUntilUnlocked) {
    LinkBoard b(Kite());
    b.Touch(4);
    b.SetLocked(true);
    // 4 to 3 is a proper move, as the same touch after unlocking shows, so only the lock can be
    // the cause here. The start made before locking is kept.
    EXPECT_EQ(b.Touch(3).outcome, TouchOutcome::Ignored);
    EXPECT_EQ(b.LinksLeft(), 4);
    b.SetLocked(false);
    EXPECT_EQ(b.Touch(3).outcome, TouchOutcome::Lit);
}

}  // namespace
}  // namespace energylink
