/*
 * Runs one card's turn and removal. A press calls flip(), which asks the game for permission, sets
 * the animator's flag and starts Reveal(); after the wait, Reveal() reports the card to the game.
 * The animator states pose the card from the elapsed time, through PoseTurn for the turns.
 */
#include "games/memory/scene/MemoryTile.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "games/memory/scene/MemoryGame.h"

namespace memory {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.3f;  // the visible half-and-half turn
constexpr float kRemoveSeconds = 0.6f;

// The card's look at `t` of a turn from face `from` to face `to`: it narrows
// to an edge showing `from`, then widens showing `to`.
void PoseTurn(GameObject& g, float t, bool faceUpAtEnd) {
    // With a 0.3 s turn, t = 0.075 gives half width with the old side, and t = 0.225 gives half
    // width with the new one.
    const float half = kTurnSeconds / 2;
    const bool secondHalf = t >= half;
    const float width = secondHalf ? (t - half) / half : 1 - t / half;
    // The clamp keeps a thin edge at the midpoint and stops the card growing past full width if t
    // overshoots.
    g.transform()->SetLocalScale({std::clamp(width, 0.02f, 1.f), 1, 1});
    const bool faceUp = secondHalf ? faceUpAtEnd : !faceUpAtEnd;
    if (Transform* back = g.transform()->GetChild(0)) back->gameObject()->SetActive(!faceUp);
    if (Transform* face = g.transform()->GetChild(1)) face->gameObject()->SetActive(faceUp);
}

}  // namespace

void AddCardAnimations(Animator& animator) {
    // The resting states reuse the last moment of a turn, so they also repair the scale and the
    // visible side.
    animator.AddState(
        {"FaceDown", 0.01f, false, [](GameObject& g, float) { PoseTurn(g, kTurnSeconds, false); }});
    animator.AddState(
        {"TurnUp", kTurnSeconds, false, [](GameObject& g, float t) { PoseTurn(g, t, true); }});
    animator.AddState(
        {"FaceUp", 0.01f, false, [](GameObject& g, float) { PoseTurn(g, kTurnSeconds, true); }});
    animator.AddState(
        {"TurnDown", kTurnSeconds, false, [](GameObject& g, float t) { PoseTurn(g, t, false); }});
    animator.AddState({"Remove", kRemoveSeconds, false, [](GameObject& g, float t) {
                           // Shrinks to 0.4 of full size while the alpha reaches 0.
                           const float k = 1 - 0.6f * std::min(1.f, t / kRemoveSeconds);
                           g.transform()->SetLocalScale({k, k, 1});
                           if (auto* group = g.GetComponent<CanvasGroup>())
                               group->alpha = 1 - std::min(1.f, t / kRemoveSeconds);
                       }});
    animator.SetDefaultState("FaceDown");
    animator.AddTransition({"FaceDown", "TurnUp", "", kImageVisible, true});
    // No parameter here: a finished turn moves on to its resting state by itself.
    animator.AddTransition({"TurnUp", "FaceUp", "", "", true, true});
    animator.AddTransition({"FaceUp", "TurnDown", "", kImageVisible, false});
    animator.AddTransition({"TurnDown", "FaceDown", "", "", true, true});
    animator.AddTransition({"FaceUp", "Remove", "", kRemoveTile, true});
    // Lets a match remove a card that is still turning.
    animator.AddTransition({"TurnUp", "Remove", "", kRemoveTile, true});
}

void MemoryTile::Start() {
    game_ = FindObjectOfType<MemoryGame>();
}

void MemoryTile::flip() {
    MemoryGame* game = game_.get();
    if (!canFlip || !game) return;
    if (!game->BeginFlip(*this)) return;  // face up, matched, or the game is resting
    canFlip = false;
    if (Animator* a = animator.get()) a->SetBool(kImageVisible, true);
    StartCoroutine(Reveal());
}

Routine MemoryTile::Reveal() {
    co_await WaitForSeconds{kRevealSeconds};
    // Unlocked before the report, so the game sees the card ready and its own change to canFlip
    // would stand.
    canFlip = true;
    if (MemoryGame* game = game_.get()) game->tileFlipped(*this);
}

}  // namespace memory
