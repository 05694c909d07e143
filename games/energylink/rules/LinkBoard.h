// One attempt at an energy-link level: which nodes and lines are lit, the head
// of the path, and what a node touch does. The scene's VoltNode and VoltLink
// components only paint the states this returns.
#pragma once

#include <vector>

#include "games/energylink/rules/Level.h"

namespace energylink {

// Node states: untouched, visited, head of the path.
inline constexpr int kNodeUntouched = 0, kNodeVisited = 1, kNodeHead = 2;
// Line states: unlit, lit, traced twice.
inline constexpr int kLinkUnlit = 0, kLinkLit = 1, kLinkTwice = 2;

enum class TouchOutcome {
    Ignored,  // locked, failed, won, unknown node, or the head touched again
    Started,  // the first node of the path
    NoLine,   // no line joins this node to the head: nothing changes
    Lit,      // a new line lit; the path goes on
    Won,      // the last line lit
    Failed,   // a lit line traced again: it turns red and the attempt is over
};

struct TouchResult {
    TouchOutcome outcome = TouchOutcome::Ignored;
    int link = -1;    // Lit, Won, Failed: the line (index into the level's links)
    int oldHead = 0;  // Lit, Won: the node that stops being the head
    int node = 0;     // the node touched
};

class LinkBoard {
  public:
    LinkBoard() = default;
    explicit LinkBoard(const Level& level);

    // A touch reaching node `number` (1-based), as a press on it or a drag
    // passing over it.
    TouchResult Touch(int number);

    // While locked (the tip panel is open) every touch is ignored.
    void SetLocked(bool locked) { locked_ = locked; }
    bool Locked() const { return locked_; }

    int NodeState(int number) const;
    int LinkState(int index) const;
    int Head() const { return head_; }  // 0 before the first touch
    int LinksLeft() const { return linksLeft_; }
    bool Failed() const { return failed_; }
    bool Won() const { return won_; }
    // The last touch reached a node not joined to the head (or failed).
    bool FailLink() const { return failLink_; }
    const Level& GetLevel() const { return level_; }

  private:
    Level level_;
    std::vector<int> nodeStates_;  // index = node number; [0] unused
    std::vector<int> linkStates_;
    int head_ = 0;
    int linksLeft_ = 0;
    bool locked_ = false, failed_ = false, won_ = false, failLink_ = false;
};

}  // namespace energylink
