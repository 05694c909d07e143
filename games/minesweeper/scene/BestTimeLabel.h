// BestTimeLabel: the best winning time under the board ("BEST --:--"
// before the first win). It shows the stored best when the scene starts; the
// game screen hands it the new best after a win.
#pragma once

#include "engine/ui/Canvas.h"

namespace minesweeper {

class BestTimeLabel : public engine::Component {
  public:
    engine::Ref<engine::Text> text;

    // Shows a best time in milliseconds; none yet (or a damaged value) shows "--:--".
    void Show(int bestMs);
    void Start() override;
};

}  // namespace minesweeper
