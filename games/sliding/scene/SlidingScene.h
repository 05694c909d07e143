// The sliding puzzle scene ("SlidingPuzzle"): the kit's top bar with the
// level and the clock, the square board, the best time of every level, the
// numbers switch, the restart / win pop-up and first-launch help.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "games/sliding/scene/SlidingPuzzle.h"

namespace sliding {

inline constexpr const char* kSlidingScene = "SlidingPuzzle";
// The level list, under the content folder.
inline constexpr const char* kLevelList = "SlidingPuzzle/levels.txt";

void BuildSlidingScene(engine::Scene& scene);

// The levels of the list, each with its picture (one drawn at random for a
// level that names several). A level whose picture is
// missing, does not load or is not square is logged and gets a picture
// painted here instead; a missing or empty list gives the four standard
// sizes with painted pictures. With `pictureOf`, only the picture of that
// level (clamped as the game clamps the stored level) is read and the others
// are left without one: a scene plays one level.
std::vector<puzzle> LoadPuzzles(const char* listName = kLevelList,
                                std::optional<int> pictureOf = std::nullopt);

// Starts decoding, on a worker, the pictures of the level the scene will open
// with (with `everyLevel`, every level's pictures), so opening it later costs
// no decoding (see kit::PictureStore); false if nothing was started.
bool DrawPicturesAhead(const char* listName = kLevelList, bool everyLevel = false);

// The picture painted in place of one that cannot be used.
std::shared_ptr<engine::Texture> PaintedPicture(int side = 480);

}  // namespace sliding
