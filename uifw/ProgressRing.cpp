#include "uifw/ProgressRing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace {
// Fractions such as 29/100 land a hair below the whole percent in binary
// (28.9999...); a tolerance far below a tenth of a percent keeps them at 29.
constexpr double kPercentTolerance = 1e-4;

float Clamped(float fraction) {
    return std::isnan(fraction) ? 0.f : engine::Mathf::Clamp01(fraction);
}
}  // namespace

std::string ProgressRing::PercentLabel(float fraction) {
    double v = 100.0 * Clamped(fraction);
    long long whole = v <= 0  ? 0
                      : v < 1 ? 1  // any progress at all shows at least 1%
                              : static_cast<long long>(std::floor(v + kPercentTolerance));
    return std::to_string(whole) + "%";
}

void ProgressRing::SetProgress(float fraction) {
    float p = Clamped(fraction);
    using engine::Mathf::Clamp01;
    using engine::Mathf::Lerp;
    if (engine::Image* first = firstHalf.get())
        first->transform()->SetLocalRotation(Lerp(180.f, 0.f, Clamp01(2 * p)));
    if (engine::Image* second = secondHalf.get())
        second->transform()->SetLocalRotation(Lerp(180.f, 0.f, Clamp01(2 * p - 1)));
    if (engine::Text* label = percentText.get()) label->text = PercentLabel(p);
}
