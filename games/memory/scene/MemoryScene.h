// The Memory scene ("Memory"): the kit's top bar with the level, the clock
// and the pairs left, the grid of cards, the best time of each difficulty,
// the level panel, the restart and solved pop-ups and first-launch help.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"

namespace memory {

inline constexpr const char* kMemoryScene = "Memory";
// The list of card pictures, under the content folder.
inline constexpr const char* kCardList = "Memory/cards.txt";

void BuildMemoryScene(engine::Scene& scene);

// The card pictures named in the list that load; each one that does not is
// logged and skipped.
std::vector<engine::SpritePtr> LoadCardPictures(const char* listName = kCardList);

// Starts decoding the list's pictures on a worker, so opening the scene
// later costs no decoding (see kit::PictureStore); false if nothing was started.
bool DrawPicturesAhead(const char* listName = kCardList);

}  // namespace memory
