// A backend with no window: input comes from a queue that tests and the
// automation mode fill, and the clock advances by a fixed step.
#pragma once

#include <deque>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(double step = 1.0 / 60.0) : step_(step) {}
    bool PollEvents(std::vector<InputEvent>& out) override;
    double AdvanceClock() override { return step_; }
    void Render(Engine&) override {}
    void Push(InputEvent e) { queue_.push_back(std::move(e)); }
    void SetStep(double s) { step_ = s; }
    double step() const { return step_; }
    bool closed = false;

  private:
    std::deque<InputEvent> queue_;
    double step_;
};

}  // namespace engine
