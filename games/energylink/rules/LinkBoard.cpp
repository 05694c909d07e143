/*
 * Runs one attempt as a small state machine driven by Touch. The first node touched becomes the
 * head, and each later touch must follow an unlit link from the head, which moves along it until
 * no links are left to light. Retracing a lit link ends the attempt.
 */
#include "games/energylink/rules/LinkBoard.h"

namespace energylink {

// Node states get one extra slot so that 1-based node numbers index them directly.
LinkBoard::LinkBoard(const Level& level)
    : level_(level),
      nodeStates_(level.nodes.size() + 1, kNodeUntouched),
      linkStates_(level.links.size(), kLinkUnlit),
      linksLeft_(level.path.empty() ? 0 : static_cast<int>(level.path.size()) - 1) {}

TouchResult LinkBoard::Touch(int number) {
    TouchResult r;
    r.node = number;
    if (locked_ || failed_ || won_) return r;
    if (number < 1 || number >= static_cast<int>(nodeStates_.size())) return r;
    if (number == head_) return r;
    if (head_ == 0) {
        nodeStates_[number] = kNodeVisited;
        head_ = number;
        r.outcome = TouchOutcome::Started;
        return r;
    }
    int link = level_.FindLink(number, head_);
    if (link < 0) {
        // The head stays put, so play can go on from it; the flag clears at the next touch that
        // lights a link.
        failLink_ = true;
        r.outcome = TouchOutcome::NoLine;
        return r;
    }
    failLink_ = false;
    r.link = link;
    if (linkStates_[link] != kLinkUnlit) {
        linkStates_[link] = kLinkTwice;
        failed_ = true;
        failLink_ = true;
        r.outcome = TouchOutcome::Failed;
        return r;
    }
    linkStates_[link] = kLinkLit;
    nodeStates_[number] = kNodeHead;
    nodeStates_[head_] = kNodeVisited;
    r.oldHead = head_;
    head_ = number;
    --linksLeft_;
    if (linksLeft_ <= 0) {
        won_ = true;
        r.outcome = TouchOutcome::Won;
    } else {
        r.outcome = TouchOutcome::Lit;
    }
    return r;
}

int LinkBoard::NodeState(int number) const {
    if (number < 1 || number >= static_cast<int>(nodeStates_.size())) return kNodeUntouched;
    return nodeStates_[number];
}

int LinkBoard::LinkState(int index) const {
    if (index < 0 || index >= static_cast<int>(linkStates_.size())) return kLinkUnlit;
    return linkStates_[index];
}

}  // namespace energylink
