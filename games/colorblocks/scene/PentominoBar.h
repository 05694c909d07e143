// pentominoBar: the offer bar below the board. It deals one piece per slot
// into an empty bar when it is shown, drops a piece from its list when the
// piece lands, and refills every slot 0.3 s after the last one has gone.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "games/colorblocks/scene/PentominoHolder.h"

namespace colorblocks {

class PentominoHolder;

class pentominoBar : public engine::Component {
  public:
    std::vector<engine::Vector3> defaultPositionList;  // slot anchors, in order
    std::vector<engine::Ref<PentominoHolder>> pentominoHolderList;

    static pentominoBar* Instance() { return instance_.get(); }

    void OnPentominoSnapToGrid(PentominoHolder* piece);
    // Deals a piece into every slot (the refill itself).
    void GeneratePentominoHolder();
    // Starts the timed refill.
    void reFillPentominoBar();
    int PieceCount() const;
    // Forgets every piece (the board is being torn down).
    void Clear() { pentominoHolderList.clear(); }

    void Awake() override;
    void OnEnable() override;

  private:
    static engine::Ref<pentominoBar> instance_;
};

}  // namespace colorblocks
