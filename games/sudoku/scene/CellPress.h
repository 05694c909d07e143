// CellPress: on each board square, a click selects it for typing.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sudoku {

class Sudoku;

class CellPress : public engine::Component, public engine::IPointerClickHandler {
  public:
    engine::Ref<Sudoku> sudoku;
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace sudoku
