#include "games/memory/rules/MemoryRules.h"

#include <algorithm>
#include <utility>

namespace memory {

int ClampLevel(int stored, int count) {
    if (count <= 0) return 0;
    return std::clamp(stored, 0, count - 1);
}

MemoryDeal Deal(int x, int y, int pictureCount, tovani::base::RandomRange& rng) {
    MemoryDeal deal;
    if (x <= 0 || y <= 0) {
        deal.problem = MemoryDeal::Problem::NotEnoughPictures;
        return deal;
    }
    const int n = x * y;
    const int pairs = n / 2;
    if (n % 2 != 0) deal.problem = MemoryDeal::Problem::OddCount;
    if (pictureCount < pairs || pairs == 0) {
        deal.problem = MemoryDeal::Problem::NotEnoughPictures;
        return deal;
    }
    // Distinct pictures: draw from the ones not yet taken.
    std::vector<int> left(pictureCount);
    for (int i = 0; i < pictureCount; ++i) left[i] = i;
    for (int k = 0; k < pairs; ++k) {
        const int at = rng.Range(0, static_cast<int>(left.size()));
        deal.pictures.push_back(left[at]);
        left.erase(left.begin() + at);
    }
    // Two cards per pair, then laid out by drawing from the pile at random.
    // Only the cards that were made are dealt: an odd grid keeps one empty
    // place instead of reaching for a card that does not exist.
    std::vector<int> pile;
    for (int k = 0; k < pairs; ++k) {
        pile.push_back(k);
        pile.push_back(k);
    }
    while (!pile.empty()) {
        const int at = rng.Range(0, static_cast<int>(pile.size()));
        deal.cards.push_back(pile[at]);
        pile.erase(pile.begin() + at);
    }
    return deal;
}

MemoryRound::MemoryRound(std::vector<int> pairOfCard)
    : pair_(std::move(pairOfCard)), state_(pair_.size(), CardState::FaceDown) {
    pairsLeft_ = static_cast<int>(pair_.size()) / 2;
}

int MemoryRound::pairIndex(int card) const {
    return Valid(card) ? pair_[card] : -1;
}

CardState MemoryRound::state(int card) const {
    return Valid(card) ? state_[card] : CardState::Gone;
}

bool MemoryRound::BeginFlip(int card) {
    if (!Valid(card) || state_[card] != CardState::FaceDown || solved()) return false;
    state_[card] = CardState::Turning;
    return true;
}

RevealResult MemoryRound::RevealEnded(int card) {
    RevealResult r;
    if (!Valid(card) || state_[card] != CardState::Turning) return r;
    state_[card] = CardState::FaceUp;
    if (!started_) {
        started_ = true;
        running_ = true;
    }
    if (waiting_ < 0) {
        waiting_ = card;
        r.kind = RevealResult::Kind::Waiting;
        r.second = card;
        return r;
    }
    r.first = waiting_;
    r.second = card;
    waiting_ = -1;
    if (pair_[r.first] == pair_[r.second]) {
        r.kind = RevealResult::Kind::Match;
        state_[r.first] = state_[r.second] = CardState::Removing;
        --pairsLeft_;
        r.solved = pairsLeft_ == 0;
    } else {
        // Both turn back at once and can be turned again straight away.
        r.kind = RevealResult::Kind::Mismatch;
        state_[r.first] = state_[r.second] = CardState::FaceDown;
    }
    return r;
}

void MemoryRound::Removed(int card) {
    if (Valid(card) && state_[card] == CardState::Removing) state_[card] = CardState::Gone;
}

void MemoryRound::Tick(float dt) {
    if (running_ && dt > 0) time_ += dt;
}

void MemoryRound::Resume() {
    if (started_ && !solved()) running_ = true;
}

}  // namespace memory
