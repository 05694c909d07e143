// The rules of Memory, with no engine types: the four difficulty levels,
// dealing pairs of pictures in random order, and a round of play (cards
// turned two at a time, pairs matched or turned back, the clock, pairs
// left). The scene paints what these report and supplies the waits.
#pragma once

#include <array>
#include <vector>

#include "base/RandomRange.h"

namespace memory {

// A difficulty: grid columns and rows.
struct MemoryLevel {
    int x = 0;
    int y = 0;
};

// Easy, medium, hard, expert. The expert grid holds 18 pairs, so the
// shipped card set must have at least 18 pictures.
inline constexpr std::array<MemoryLevel, 4> kLevels{{{3, 4}, {4, 4}, {4, 6}, {6, 6}}};
inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

// A stored level or difficulty index brought into [0, count - 1].
int ClampLevel(int stored, int count = kLevelCount);

// The cards of one game, in grid order.
struct MemoryDeal {
    enum class Problem { None, OddCount, NotEnoughPictures };
    Problem problem = Problem::None;
    // pictures[k]: the picture index shown by the two cards of pair k.
    std::vector<int> pictures;
    // cards[i]: the pair index of the card in grid position i. With an odd
    // card count the last grid position stays empty (one card fewer).
    std::vector<int> cards;
};

// Deals an x by y grid from `pictureCount` pictures: x*y/2 distinct
// pictures drawn at random, two cards each, laid out in random order. Too
// few pictures (or a grid of no cards) deals nothing.
MemoryDeal Deal(int x, int y, int pictureCount, tovani::base::RandomRange& rng);

enum class CardState {
    FaceDown,
    Turning,   // being turned face up; not yet paired
    FaceUp,    // waiting for its partner, or shown with a mismatch
    Removing,  // matched, playing its removal
    Gone,      // its grid place stays empty
};

// What happened when a card finished turning face up.
struct RevealResult {
    enum class Kind { Ignored, Waiting, Match, Mismatch };
    Kind kind = Kind::Ignored;
    int first = -1;       // the card that was waiting
    int second = -1;      // the card that just turned
    bool solved = false;  // that match was the last pair
};

// One game in progress. Cards are grid positions into the deal's `cards`.
class MemoryRound {
  public:
    MemoryRound() = default;
    explicit MemoryRound(std::vector<int> pairOfCard);

    int cardCount() const { return static_cast<int>(pair_.size()); }
    int pairIndex(int card) const;
    CardState state(int card) const;
    int pairsLeft() const { return pairsLeft_; }
    int waitingCard() const { return waiting_; }
    bool solved() const { return pairsLeft_ == 0 && !pair_.empty(); }

    // A tap: starts turning a face-down card. Any other card (turning, face
    // up, matched, outside the grid) ignores the tap and returns false.
    bool BeginFlip(int card);
    // The card's turn has ended: it waits for a partner, or it is paired
    // with the card that was waiting. Pairs form in the order turns end.
    RevealResult RevealEnded(int card);
    // A matched card's removal is over.
    void Removed(int card);

    // The clock runs from the first card turned until Stop().
    bool clockRunning() const { return running_; }
    float time() const { return time_; }
    void Tick(float dt);
    void Stop() { running_ = false; }
    void Resume();  // after a pause, unless the round is solved or unstarted

  private:
    bool Valid(int card) const { return card >= 0 && card < cardCount(); }
    std::vector<int> pair_;
    std::vector<CardState> state_;
    int pairsLeft_ = 0;
    int waiting_ = -1;
    bool started_ = false;
    bool running_ = false;
    float time_ = 0;
};

}  // namespace memory
