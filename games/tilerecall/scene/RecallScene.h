// The tile recall scene ("TileRecall"): the grid of tiles under the kit's top
// bar, the start, play and result screens, the settings card and the help.
#pragma once

#include "engine/core/Engine.h"
#include "games/tilerecall/scene/RecallGame.h"

namespace tilerecall {

void BuildTileRecallScene(engine::Scene& scene);

}  // namespace tilerecall
