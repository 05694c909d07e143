// The sideways drag rule of falling 2048: while the pointer is held, every
// `distanceX` of travel from the last anchor raises one step and moves the
// anchor to the pointer. Pointer travel towards larger x raises Left (the
// column index falls), towards smaller x raises Right.
#pragma once

namespace _2048FALLING {

class SwipeAnchor2048 {
  public:
    float distanceX = 1.1f;

    enum class Step { None, Left, Right };

    void Press(float x) {
        anchor_ = x;
        held_ = true;
    }
    void Release() { held_ = false; }
    bool Held() const { return held_; }
    // The step for the pointer now at x, if any.
    Step Drag(float x) {
        if (!held_) return Step::None;
        if (x > anchor_ + distanceX) {
            anchor_ = x;
            return Step::Left;
        }
        if (x < anchor_ - distanceX) {
            anchor_ = x;
            return Step::Right;
        }
        return Step::None;
    }

  private:
    float anchor_ = 0;
    bool held_ = false;
};

}  // namespace _2048FALLING
