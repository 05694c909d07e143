// A circular progress ring made of two half rings that turn about the ring's
// centre, with a percentage label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

class ProgressRing : public engine::Component {
  public:
    engine::Ref<engine::Image> firstHalf;
    engine::Ref<engine::Image> secondHalf;
    engine::Ref<engine::Text> percentText;

    // fraction 0..1 (values outside are clamped).
    void SetProgress(float fraction);

    // The label for a fraction: "0%" for none, at least "1%" for any progress,
    // otherwise the whole percent rounded down ("99%" for 0.999).
    static std::string PercentLabel(float fraction);
};
