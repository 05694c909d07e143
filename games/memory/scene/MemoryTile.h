// MemoryTile: one card, "Card<grid position>". Its first child is the back,
// its second the face with the picture. A tap turns it face up ("image
// visible"), and 0.7 s later, when the turn has been seen, it reports
// itself to the game, which pairs it or turns it back.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace memory {

class MemoryGame;

// Animation parameters of a card and of the game-over board.
inline constexpr const char* kImageVisible = "image visible";
inline constexpr const char* kRemoveTile = "remove tile";
inline constexpr const char* kGameOver = "game over";

// How long a card stays turned before it counts as seen.
inline constexpr float kRevealSeconds = 0.7f;

class MemoryTile : public engine::Component {
  public:
    int pairIndex = 0;
    int gridIndex = 0;
    bool canFlip = true;
    engine::Ref<engine::Animator> animator;

    // The card's button.
    void flip();

    void Start() override;

  private:
    engine::Routine Reveal();
    engine::Ref<MemoryGame> game_;
};

// The card's animator: face down, turning up, face up, turning down, and the
// removal of a matched card (shrinks and fades away).
void AddCardAnimations(engine::Animator& animator);

}  // namespace memory
