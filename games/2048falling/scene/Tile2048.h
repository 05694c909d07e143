// Tile2048: one cell of the well (or the preview of the next value). Setting
// its Number to 0 hides the tile; any other value applies the value's style
// from TileStyleHolder and shows it: the marker -1 as a faint outline with no
// number, values without a style of their own as their number in style 9's
// colours. A merge makes the tile pop.
//
// An empty cell's tile is clear rather than switched off, so painting the
// well never turns objects on or off.
//
// TileStyleHolder: the 17 styles of the scene (Number, TileColor, TextColor).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "kit/Singleton.h"
#include "kit/TileStyle.h"

namespace _2048FALLING {

using tovani::kit::TileStyle;

class TileStyleHolder : public tovani::Singleton<TileStyleHolder> {
  public:
    std::vector<TileStyle> TileStyles;
};

// The shipped styles, by index (values 2 ... 4096, then 6, 12, 24, 48, then
// the marker).
std::vector<TileStyle> FallingTileStyles();

class Tile2048 : public engine::Component {
  public:
    static constexpr float kPopSeconds = 0.16f;
    static constexpr float kPopScale = 1.18f;
    static constexpr float kSlideSeconds = 0.09f;

    engine::Ref<engine::Image> TileImage;  // the coloured tile
    engine::Ref<engine::Text> TileText;
    engine::Ref<engine::Image> background;  // the empty cell beneath

    int number = 0;
    int Number() const { return number; }
    void SetNumber(int value);
    // The tile is drawn (not an empty cell).
    bool IsShown() const;
    // Grows the tile a little and lets it settle back (a merge).
    void Pop();
    // Draws the tile `from` (canvas units) away from its cell and glides it
    // home: a fall step or a sideways move.
    void Slide(engine::Vector2 from);
    // The cell's background takes the board's colour.
    void SetBackground(engine::Color color);

    void Update() override;

  private:
    void ApplyStyle(int value);
    float popLeft_ = 0;
    float slideLeft_ = 0;
    engine::Vector2 slideFrom_{0, 0};
    bool shown_ = false;  // SetNumber has drawn `number`
};

}  // namespace _2048FALLING
